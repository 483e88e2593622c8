#pragma once
#include <vector>

#include "game/content/LevelContent.h"

namespace pruxa {

// Runway steps and walls, as the level lists name them.
struct RunwayPaths {
  static constexpr float kStepLength = 6;  // along the runway, from the placed position forward
  static constexpr float kWidth = 4;
};

// Registers the step templates (solid blocks 1, 2 or 3 high on the step layer) and the walls (glass panels the
// character walks through), with their materials. Safe to call again.
void RegisterRunwayContent();

// Their pool keys: obstacles 20 to 22 are the steps of height 1 to 3, 30 and 31 the walls of height 1 and 2.
const std::vector<LevelPart>& RunwayParts();

}  // namespace pruxa
