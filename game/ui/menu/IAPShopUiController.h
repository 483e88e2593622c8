#pragma once
#include <utility>

#include "engine/core/TypeRegistry.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The pack shop, opened from the main menu. Its rows come with the pack catalogue screens.
class IAPShopUiController : public UiController {
  ENGINE_TYPE(IAPShopUiController)
 public:
  using UiController::Show;
  // `onClose` runs once when the shop closes.
  void Show(Action onClose) {
    onClose_ = std::move(onClose);
    UiController::Show();
  }
  void Hide() override {
    UiController::Hide();
    if (Action done = std::exchange(onClose_, nullptr)) done();
  }

 private:
  Action onClose_;
};

}  // namespace pruxa
