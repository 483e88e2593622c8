#pragma once
#include "engine/core/Component.h"

namespace pruxa {

// The common root of everything the screen locator hands out.
class IUiBase : public engine::Component {};

}  // namespace pruxa
