#pragma once
#include "engine/core/Enum.h"

namespace pruxa {

// The currencies a reward or a transaction names.
ENGINE_ENUM(ResourceTypes, int, Gem = 0, Ticket = 1, Crown = 2);

}  // namespace pruxa
