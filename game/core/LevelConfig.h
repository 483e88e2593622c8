#pragma once
#include "game/core/LevelRecords.h"

namespace pruxa {

// Holder of the level record to build.
struct LevelConfig {
  SerializedLevel Level;
};

}  // namespace pruxa
