#pragma once
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace pruxa {

class ParticleSpawner;

// Keys of the effects in "Particles/ParticleList"; each names the template "Particles/<key>".
namespace ParticleKeys {
inline constexpr const char* GemCollect = "GemCollect";
inline constexpr const char* KeyCollect = "KeyCollect";
inline constexpr const char* TicketCollect = "TicketCollect";
inline constexpr const char* HeelCollect = "HeelCollect";
inline constexpr const char* PetCollect = "PetCollect";
inline constexpr const char* Confetti = "Confetti";
inline constexpr const char* Kiss = "Kiss";
inline constexpr const char* IceSpark = "IceSpark";
inline constexpr const char* RailSpark = "RailSpark";
inline constexpr const char* Wind = "Wind";
inline constexpr const char* ShoeGlow = "ShoeGlow";
inline constexpr const char* RoomUpgrade = "RoomUpgrade";
}  // namespace ParticleKeys

// Registers the effect templates named by the particle list. Safe to call more than once.
void RegisterParticleContent();

// A child "<key> Spawner" of `parent` at `localPosition` playing the effect of `key` when asked.
ParticleSpawner* AddParticleSpawner(engine::GameObject& parent, const char* key, engine::Vector3 localPosition = {});

}  // namespace pruxa
