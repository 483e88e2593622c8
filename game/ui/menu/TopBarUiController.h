#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/menu/TopBarResourceItem.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The heads-up strip: level text, settings button, total and in-level counters, magnet icon and the quality
// notice. Visible from its creation on; the level flow tells it which counters to show.
class TopBarUiController : public UiController {
  ENGINE_TYPE(TopBarUiController)
 public:
  engine::Ref<engine::GameObject> QualityNotif;
  engine::Ref<engine::Button> SettingsButton;
  engine::Ref<engine::Text> LevelText, SettingsLevelText;
  engine::Ref<engine::RectTransform> LevelTextRect, SettingsLevelTextRect;
  std::vector<engine::Ref<engine::Image>> BackgroundImageList;
  float SizeOffset = 65;
  engine::Ref<TopBarResourceItem> TotalGemResource, TotalTicketResource;
  engine::Ref<TopBarResourceItem> PlayerGemResource, PetGemResource, TicketResource;
  engine::Ref<engine::GameObject> magnetUI;
  int RightPaddingOffset = 93;
  engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void SetLevelTextActivity(bool isActive);
  // Empty: "LEVEL" with the level number; otherwise the special level's name as a term.
  void SetLevelText(const std::string& challengeText = {});
  // The settings screen's copy of the level text, made after the bar: it shows the bar's level from now on.
  void BindSettingsLevelText(engine::Text* text, engine::RectTransform* box);
  // After `delay` seconds (0: the next frame) each level box fits its text.
  engine::Routine UpdateLevelTextSize(float delay);
  void StartUpdateLevelTextSize(float delay);
  void SetTotalResources(bool isInGame);
  void SetInGameResources(bool isInGame);
  void SetRightPadding(bool inGame);
  void HideInGameResources();
  void ShowTotalResources();
  void ClearInGameResources(int amount);
  void InGamePlayerGemAnim(int mult);
  void InGamePetGemAnim(int mult);
  void SetTicketActivity(bool isActive);
  void SetMagnet(bool isActive);
  void SetQualityNotif();
  void SetBackgroundAlpha(float amount);
  engine::Transform* GetGemTransform() const;
  engine::Transform* GetTicketPos() const;

  // The last podium multipliers shown.
  int playerMultiplier = 1, petMultiplier = 1;

 private:
  void OnGemChanged(int total);
  void OnPlayerGemCollected(int cache);
  void OnPetGemCollected(int cache);
  void OnInGameGemReset(int amount);
  void OnTicketChanged(int tickets);
  void OnTicketChangedTotal(int tickets);
  void OnLevelFail();
  void OnSettingsButton();
  void InGameGemAnim(TopBarResourceItem* item, engine::Text* text, int amount);

  engine::Ref<engine::Text> playergemamount_, petgemamount_;
  int defaultRightPadding_ = 24;
  engine::Sequence seq_;
  engine::Tween qualityTween_;
  std::string levelName_;  // the special level's name last shown, empty for a level number
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
