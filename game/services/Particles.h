#pragma once
#include <string_view>

namespace engine {
struct Template;
}

namespace pruxa::Particles {

// The effect template under `key`; null for an unknown key and while the scene has no particle manager.
const engine::Template* Find(std::string_view key);

}  // namespace pruxa::Particles
