#pragma once
#include "game/shop/ShopExtension.h"

namespace pruxa {

// Marks a character's root with its body item; wearing leaves it as it is.
class CharacterShopExtension : public ShopExtension {
  ENGINE_TYPE(CharacterShopExtension)
 public:
  void CheckItemId(pruxa::ItemId) override {}
  // Editor action: the item and type of another wardrobe part on this object.
  void SetId();
};

}  // namespace pruxa
