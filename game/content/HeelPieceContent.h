#pragma once
#include "engine/core/World.h"
#include "game/shop/wardrobe/WardrobeEnums.h"

namespace pruxa {

// One heel piece of a side's column: the worn heel's shape hanging below its origin, authored flat so that
// growing its y scale to 0.01 makes it one piece (1.035) tall.
const engine::Template& HeelPieceTemplate(Direction side);

}  // namespace pruxa
