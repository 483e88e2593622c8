#pragma once
#include "game/shop/ShopExtension.h"

namespace pruxa {

// The wardrobe part on a heel model (the character's shoes and the heel pieces on the runway).
class ShopHeelExtension : public ShopExtension {
  ENGINE_TYPE(ShopHeelExtension)
 public:
  ShopHeelExtension() { TypeId = ItemType::HEELS; }
};

}  // namespace pruxa
