#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/InventoryIds.h"
#include "game/ui/levelend/LevelEndMiniGameManager.h"
#include "game/ui/levelend/P2SimplifiedWinUiDecorator.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

class MagazineCoverManager;

class CustomEventProgress;

// The win screen: the needle picks a multiplier; a claim pays gems x multiplier after a rewarded ad, the lose-it
// button (shown after a delay) pays the plain gems. Either way the finish action runs once.
class WinUiController : public UiController {
  ENGINE_TYPE(WinUiController)
 public:
  static constexpr const char* kGemSprite = "<sprite=\"Gem\" index=0>";
  static constexpr const char* kSmallGemSprite = "<sprite=\"new_gem_small\" index=0>";

  using UiController::Show;
  void Show(Action onFinish, int multiplier, int amount, float currentProgression, float targetProgression);
  void ShowWithoutProgression(int amount, Action onFinish);
  void ShowWithMagazineCover(int amount, const std::string& photo, const std::string& cityName, Action onFinish);
  void Hide() override;
  void Update() override;

  void OnClaim();
  void OnLoseIt();
  // What a claim at `multiplier` pays: never less than the plain gems.
  static int ClaimAmount(int gems, float multiplier);
  void SetCompletePercentage(float progression);
  // Both exits; neither takes a press while the claim's ad runs.
  void SetButtonInteractable(bool state);

  engine::Ref<engine::Button> ClaimButton, NextButton;
  engine::Ref<engine::Text> MultiplierText, ClaimText, NextClaimText, PraiseText, UnlockText;
  engine::Ref<engine::Image> ProgressFill;
  engine::Ref<engine::GameObject> MultiplierBar, ProgressGroup, MagazineCover;
  // The standard layout and the simplified one (the model's room behind it); the decorator shows one.
  engine::Ref<engine::GameObject> ProductionComponents, V2SimplifiedComponents;
  engine::Ref<LevelEndMiniGameManager> MiniGame;
  engine::Ref<MagazineCoverManager> CoverManager;  // on the magazine cover

  std::string variant, background, city;
  int amount = 0, multiplier = 0;
  float progression = 0, progressionTarget = 0, loseItDelay = 2;
  Action finish;

  float CurrentMultiplier() const { return currentMultiplier_; }
  bool IsReading() const { return reading_; }

 private:
  void Open(const char* kind, int gems, Action onFinish, bool withProgression, Action onShown = nullptr);
  void OnDecorated(Action onShown);
  // The finish action, after the campaign's bonus offers on a direct-sales bonus level.
  void OnCompletion(Action done);
  void OnNext(const Action& done);
  void StartReading();
  void Finish();

  float currentMultiplier_ = 1, nextTimer_ = -1, finishTimer_ = -1, claimBarTimer_ = -1;
  bool reading_ = false, closing_ = false, isHeelOffered_ = false;
  P2SimplifiedWinUiDecorator decorator_;
};

}  // namespace pruxa
