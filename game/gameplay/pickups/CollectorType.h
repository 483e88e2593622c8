#pragma once
#include "engine/core/Enum.h"

namespace pruxa {

// Who collected a pickup: the running model or her pet.
ENGINE_ENUM(CollectorType, int, Player = 0, Pet = 1);

}  // namespace pruxa
