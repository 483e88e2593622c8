#pragma once

namespace pruxa {

// Physics layers of the runway. Steps sit on the step layer, which both step casts search; overpasses only on
// the overpass layer, which is searched from the surface up to the stack height.
struct RunwayLayers {
  static constexpr int kStep = 9;
  static constexpr int kOverpass = 10;
  static constexpr int kCharacter = 11;
  static constexpr int kRagdoll = 13;  // her limbs in the fail pose (12 is the pet's)
  static constexpr int kStepMask = 1 << kStep;
  static constexpr int kOverpassMask = (1 << kStep) | (1 << kOverpass);
};

}  // namespace pruxa
