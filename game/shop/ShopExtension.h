#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// Wardrobe part on one item's model object: shows its object only while that item is worn.
class ShopExtension : public engine::Component {
  ENGINE_TYPE(ShopExtension)
 public:
  ItemType TypeId = ItemType::SKIN;
  pruxa::ItemId ItemId = ItemId::EMPTY;

  virtual void CheckItemId(pruxa::ItemId itemId);
};

}  // namespace pruxa
