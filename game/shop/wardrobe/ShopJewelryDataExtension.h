#pragma once
#include <vector>

#include "game/shop/ShopExtension.h"
#include "game/shop/wardrobe/MeshData.h"

namespace pruxa {

// A hat's object that also carries which hair parts the hat hides (data only).
class ShopJewelryDataExtension : public ShopExtension {
  ENGINE_TYPE(ShopJewelryDataExtension)
 public:
  std::vector<pruxa::HairCloseData> HairCloseData;
};

}  // namespace pruxa
