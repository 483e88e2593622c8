#pragma once

namespace engine {
class Component;
}

namespace pruxa {

class Interactor;

// "<trigger> interacted with <sensor>", then the trigger's world position when asked.
void LogInteraction(const engine::Component& trigger, const Interactor& sensor, bool withPosition = false);

}  // namespace pruxa
