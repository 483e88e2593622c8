#pragma once
#include <utility>

#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/shop/screen/ShopManager.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The models page (the shop), opened from the main menu. Its pages come with the shop; until then opening it
// only shows the screen.
class ModelsPageUiProvider : public UiController {
  ENGINE_TYPE(ModelsPageUiProvider)
 public:
  void ShowStandard() {
    OpenShop();
    UiController::Show();
  }
  // Opens at `section`; `onClose` runs once when the page is hidden.
  void ShowWithLand(Action onClose, ItemType section, bool /*isLanding*/) {
    onClose_ = std::move(onClose);
    landedSection = section;
    OpenShop();
    UiController::Show();
  }
  void Hide() override {
    UiController::Hide();
    if (Action done = std::exchange(onClose_, nullptr)) done();
  }
  ItemType landedSection = ItemType::SKIN;

 private:
  static void OpenShop() {
    if (ShopManager* shop = ShopManager::Instance.Get()) shop->OpenSections();
  }
  Action onClose_;
};

}  // namespace pruxa
