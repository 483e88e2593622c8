#pragma once

namespace engine {
class GameObject;
}

namespace pruxa {

// Gives the character template's sensor boxes (children "Interactor" and "Collector") their components and the
// root the collector box sizing. Call after the sensors are built.
void AddPickupSensors(engine::GameObject& character);

}  // namespace pruxa
