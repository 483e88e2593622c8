#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/ui/UiController.h"

namespace pruxa {

// The pack shop, opened from the main menu. Its rows come with the pack catalogue screens.
class IAPShopUiController : public UiController {
  ENGINE_TYPE(IAPShopUiController)
};

}  // namespace pruxa
