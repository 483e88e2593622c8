#pragma once
#include "engine/core/Enum.h"

namespace pruxa {

// How a popup closes; it picks the hide animation.
ENGINE_ENUM(UiHideType, int, None = 0, Success = 1, Fail = 2, Skip = 3);

}  // namespace pruxa
