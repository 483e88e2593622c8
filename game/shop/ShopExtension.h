#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// Wardrobe part of a character or an item's model: answers the item pairs of its type. The base shows its object
// only while its own item is worn.
class ShopExtension : public engine::Component {
  ENGINE_TYPE(ShopExtension)
 public:
  ItemType TypeId = ItemType::SKIN;
  pruxa::ItemId ItemId = ItemId::EMPTY;
  // The pose of this object inside the pet offer view.
  engine::Vector3 OfferPos, OfferRot, OfferScale = engine::Vector3::One();

  virtual void CheckItemId(pruxa::ItemId itemId);
  virtual bool CheckItemType(ItemType itemType) { return itemType == TypeId; }
  virtual void OnUpdateBody(pruxa::ItemId) {}
  virtual void OnUpdateJewelry(pruxa::ItemId) {}
};

}  // namespace pruxa
