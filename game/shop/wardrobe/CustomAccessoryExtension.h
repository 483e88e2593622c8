#pragma once
#include "game/shop/ShopExtension.h"

namespace pruxa {

// A body's own accessory object, shown while that body is worn.
class CustomAccessoryExtension : public ShopExtension {
  ENGINE_TYPE(CustomAccessoryExtension)
};

}  // namespace pruxa
