#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

class InventoryManager;
class ItemSerializable;

// One card of the shop's grid: draws its item in the look of its state and carries that state's tap.
class ShopItemController : public engine::Component {
  ENGINE_TYPE(ShopItemController)
 public:
  enum class ShopItemViewState {
    LOCKED = 0,
    LOCKED_REWARDED = 1,
    LOCKED_OTHER_PRICED = 2,
    LOCKED_OTHER = 3,
    UNLOCKED = 4,
    SELECTED = 5,
    EMPTY = 6
  };

  ShopItemViewState ViewState = ShopItemViewState::EMPTY;
  ItemId BindingItemId = ItemId::EMPTY;
  engine::Ref<engine::Image> SelectedImage;
  engine::Ref<engine::Image> RandomHighlightImage;
  engine::Ref<engine::Image> ShopItemImage;
  engine::Ref<engine::Image> ItemBackgroundImage;
  engine::Ref<engine::GameObject> RewardedParent;  // child 2: the QUEEN mark
  engine::Ref<engine::Text> RewardedProgressText;
  engine::Ref<engine::GameObject> NameTagParent;
  engine::Ref<engine::Text> NameTagText;
  engine::Color DefaultColor = engine::Color::White();
  engine::Color UnlockColor = engine::Color::White();
  engine::Color EmptyColor = engine::Color::White();

  static inline const engine::Color kLockColor{0.2f, 0.18039216f, 0.18039216f, 1};

  void OnDisable() override;
  void Initialize(InventoryManager* inventory, ItemSerializable* item);
  void RenderView();
  ShopItemViewState GetItemViewState() const;
  // The state rule for any item (none: EMPTY).
  static ShopItemViewState StateOf(const ItemSerializable* item);
  void SetShopItemInteraction(bool on);
  void SetRandomHighlightView(bool on);
  ItemSerializable* GetBinding() const { return _itemSerializable; }
  bool IsEmptyView() const { return _itemSerializable == nullptr; }
  bool IsUnlockedView() const;
  // The rewarded tap, for the item given (the card may be rebound while the ad runs).
  void UnlockShopItem(ItemSerializable& item);

 private:
  void ResetLook();
  void ShowPicture(engine::Color tint);
  void SetNameTag();
  void SetTappable(bool on);
  void Unbind();

  engine::Ref<engine::Button> _selfButton;
  engine::Tween _randomUnlockSequence;
  InventoryManager* _inventoryManager = nullptr;
  ItemSerializable* _itemSerializable = nullptr;
  engine::Subscription _listener;
};

}  // namespace pruxa
