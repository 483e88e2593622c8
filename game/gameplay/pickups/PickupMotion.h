#pragma once

namespace engine {
class Component;
}

namespace pruxa {

// The collected look of gems, tickets and keys: shrink to nothing in 0.1 s, switched off 1 s later.
void ShrinkAndSwitchOff(engine::Component& pickup);
// Stops a collected pickup's shrink and its pending switch-off, so a reused copy is not switched off later.
void StopPickupMotion(engine::Component& pickup);

}  // namespace pruxa
