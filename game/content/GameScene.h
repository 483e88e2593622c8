#pragma once

namespace engine {
class World;
}

namespace pruxa {

// Assembles the game scene in `world` (made current): every manager the start-up chain needs, in one build
// batch so their fields are set before any of them wakes. The chain itself runs at the first frame.
void BuildGameWorld(engine::World& world);

}  // namespace pruxa
