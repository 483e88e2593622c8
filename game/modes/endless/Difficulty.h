#pragma once
#include "engine/core/Enum.h"

namespace pruxa::endless {

// How hard the endless run's segment stream is; stored as its integer.
ENGINE_ENUM(Difficulty, int, Easy = 0, Medium = 1, Hard = 2, Insane = 3);

}  // namespace pruxa::endless
