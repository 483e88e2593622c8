#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/economy/InventoryIds.h"
#include "game/economy/packs/ShopData.h"
#include "game/services/AudioType.h"
#include "game/ui/base/UiController.h"
#include "game/ui/packs/ShopScroller.h"

namespace pruxa {

// The pack shop, opened from the main menu and after a declined unlock: the featured pack with its showcase
// and music, the model skins, and the model packs opened by watching ads.
class IAPShopUiController : public UiController {
  ENGINE_TYPE(IAPShopUiController)
 public:
  engine::Ref<pruxa::ShopScroller> ShopScroller;
  engine::Ref<engine::GameObject> BackButtonComponent;
  engine::Ref<engine::Button> BackButton;

  // Builds the rows afresh; nothing while already open.
  void Show() override;
  // The same; `onComplete` runs once when the player leaves the shop.
  void Show(Action onComplete);
  void Hide() override;
  void SetCloseButton(Action extraAction);
  // Runs the close action now (the models page does, when a pack opened there is left).
  void CallHideAction();
  void SetFeaturedSoundAndEnvironment(const std::vector<ShopData>& rows);
  void PlaySpecialSound(const std::vector<ItemId>& items);

  bool IsActive() const { return _isActive; }
  AudioType PlayingMusic() const { return _audioType; }

 private:
  void InitializeShop();

  AudioType _audioType = AudioType::None;
  bool _isActive = false;
  Action _exitAction;
};

}  // namespace pruxa
