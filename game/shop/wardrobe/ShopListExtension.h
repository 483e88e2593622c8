#pragma once
#include <vector>

#include "game/shop/ShopExtension.h"

namespace pruxa {

// Shows its object while any item of its list is worn.
class ShopListExtension : public ShopExtension {
  ENGINE_TYPE(ShopListExtension)
 public:
  std::vector<pruxa::ItemId> IdList;
  void CheckItemId(pruxa::ItemId itemId) override;
};

}  // namespace pruxa
