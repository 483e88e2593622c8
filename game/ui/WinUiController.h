/*
 * Opens the win screen in one of three forms and keeps what it was given. Each form goes through
 * Open, which stores the shared values and shows the screen; variant records which form it was.
 */
#pragma once
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/ui/UiController.h"

namespace pruxa {

class CustomEventProgress;

// The win screen: pays the level's gems on claim, then runs its finish action.
class WinUiController : public UiController {
  ENGINE_TYPE(WinUiController)
 public:
  using UiController::Show;
  void Show(Action onFinish, int multiplier, int amount, float currentProgression, float targetProgression) {
    Open("Show", amount, std::move(onFinish));
    this->multiplier = multiplier;
    progression = currentProgression;
    progressionTarget = targetProgression;
  }
  // Leaves multiplier and both progression fields as they were, so read those only when variant is
  // "Show".
  void ShowWithoutProgression(int amount, Action onFinish) {
    Open("ShowWithoutProgression", amount, std::move(onFinish));
  }
  void ShowWithMagazineCover(int amount, const std::string& photo, const std::string& cityName, Action onFinish) {
    Open("ShowWithMagazineCover", amount, std::move(onFinish));
    background = photo;
    city = cityName;
  }

  std::string variant, background, city;
  int amount = 0, multiplier = 0;
  float progression = 0, progressionTarget = 0;
  Action finish;

 private:
  // The qualified call runs the base's Show directly, without virtual dispatch.
  void Open(const char* kind, int gems, Action onFinish) {
    variant = kind;
    amount = gems;
    finish = std::move(onFinish);
    UiController::Show();
  }
};

}  // namespace pruxa
