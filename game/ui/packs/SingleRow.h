#pragma once
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Cost.h"
#include "game/economy/InventoryIds.h"
#include "game/ui/base/ShadowTextComponent.h"
#include "game/ui/packs/ShopRow.h"

namespace pruxa {

class ItemSerializable;

// A model pack row (or the featured one): her name, photo, ads watched of the price, the resources it gives and
// the button that plays an ad for every item of the pack; a claimed pack shows its mark instead.
class SingleRow : public ShopRow {
  ENGINE_TYPE(SingleRow)
 public:
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Image> OfferPhoto;
  engine::Ref<engine::Text> Price;
  engine::Ref<engine::Text> Resources;
  engine::Ref<engine::GameObject> ResourceObject;
  engine::Ref<engine::Image> ResourceIcon;  // gem, ticket or crown, as the pack gives
  engine::Ref<engine::Button> SelfButton;
  engine::Ref<engine::GameObject> ClaimComponent;
  bool IsFeatured = false;
  engine::Ref<engine::GameObject> AdIcon;
  engine::Ref<engine::Text> PackName;
  engine::Ref<pruxa::ShadowTextComponent> ShadowTextComponent;
  std::vector<engine::Ref<engine::Text>> TextObjects;
  engine::Ref<engine::Image> Dot;
  engine::Color TextColor = engine::Color::White();

  void SetData(const ShopData& row) override;
  void SetButtonActivity(bool active);
  // The price of the pack's first item (none when it is not in the inventory); a pack without items is priced
  // from its id.
  static std::optional<Cost> GetCostType(const SingleRowData& row);
  static ItemSerializable* GetSkinItem(const std::vector<ItemId>& list);
  const std::optional<SingleRowData>& Data() const { return _data; }

 private:
  void SetNameAndPackName();
  void SetPrice();
  void SetAdPrice();
  void SetResources();
  void SetButton();
  void BuyRewarded();
  void WatchRewarded(const std::vector<ItemId>& list);
  void OnRewardedSuccess(const std::vector<ItemId>& list);
  // One watched ad for each item; those that reach their price are unlocked and worn. Answers whether any was.
  static bool UnlockItems(const std::vector<ItemId>& list);

  std::optional<SingleRowData> _data;
};

}  // namespace pruxa
