#pragma once
#include "engine/core/World.h"

namespace pruxa {

// One heel piece: a tapered block hanging below its origin, authored flat so that growing its y scale to
// 0.01 makes it one piece (1.035) tall.
const engine::Template& HeelPieceTemplate();

}  // namespace pruxa
