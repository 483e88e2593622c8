/*
 * Registers the particle effects as templates built in code, under the path "Particles/" plus a
 * key. RegisterParticleContent fills in a Look and passes it to Register, whose builder puts one
 * particle system on the template root and, when spray colours are given, a ring of tilted child
 * systems around it. Nothing plays on creation. AddParticleSpawner is the other half: it places a
 * ParticleSpawner in a scene object and gives it the key of the effect to play.
 */
#include "game/content/ParticleContent.h"

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "game/services/ParticleManager.h"
#include "game/services/ParticleSpawner.h"

namespace pruxa {

namespace {

using engine::Color;
using engine::MinMaxCurve;
using engine::MinMaxGradient;
using engine::ParticleSystem;

// Settings shared by the root system and its spray. The effects below fill it by position, so a
// new field belongs at the end, with a default; one put in the middle would shift the numbers of
// each effect.
struct Look {
  MinMaxGradient color;
  // Each pair is a range from which a particle draws its own value.
  MinMaxCurve lifetime, speed, size;
  // Particles per second, and seconds of emission per run: 80 for 0.3 s gives about 24 particles
  // per system, well under a cap of 60.
  float rate = 60, duration = 0.3f;
  bool loop = false;
  int maxParticles = 60;
  // World space leaves particles behind where they were emitted; local space carries them along
  // with the emitter.
  bool world = false;
};

// Effects play only when a spawner asks: a prepared effect stays still until then.
ParticleSystem* AddSystem(engine::GameObject& go, const Look& look, int seed) {
  auto* ps = go.AddComponent<ParticleSystem>();
  auto& main = ps->Main();
  main.duration = look.duration;
  main.loop = look.loop;
  main.playOnAwake = false;
  main.startColor = look.color;
  main.startLifetime = look.lifetime;
  main.startSpeed = look.speed;
  main.startSize = look.size;
  main.maxParticles = look.maxParticles;
  main.simulationSpace = look.world ? engine::ParticleSystemSimulationSpace::World : engine::ParticleSystemSimulationSpace::Local;
  ps->Emission().rateOverTime = look.rate;
  // A fixed seed makes the random spread repeatable.
  ps->SetRandomSeed(seed);
  return ps;
}

// Particles fly along their system's up axis, so a spray is a ring of tilted child systems.
void AddSpray(engine::GameObject& root, Look look, const std::vector<Color>& colors, float tilt, int seed) {
  const int n = static_cast<int>(colors.size());
  for (int i = 0; i < n; ++i) {
    engine::GameObject* child = engine::GameObject::Create("Spray" + std::to_string(i), root.transform());
    // Splits the full turn evenly: six colours give yaws of 0, 60, 120 and so on up to 300
    // degrees, all with the same tilt.
    child->transform()->SetLocalEulerAngles({tilt, 360.0f * static_cast<float>(i) / static_cast<float>(n), 0});
    // The look was passed by value, so recolouring it here does not touch the caller's copy.
    look.color = MinMaxGradient(colors[static_cast<size_t>(i)], Color::White());
    AddSystem(*child, look, seed + i + 1);
  }
}

// The builder captures copies of the look and colours, so the caller may recolour its Look for the
// next effect without changing this one. Spray seeds start above seed * 16: seed 11 with six
// colours uses 177 to 182 and seed 12 starts at 193, so up to 16 colours never share a seed with
// the next effect.
void Register(const char* key, const Look& look, std::vector<Color> spray, float tilt, int seed) {
  engine::Resources::RegisterTemplate(std::string("Particles/") + key, [=](engine::GameObject& root) {
    AddSystem(root, look, seed);
    if (!spray.empty()) AddSpray(root, look, spray, tilt, seed * 16);
  });
}

}  // namespace

void RegisterParticleContent() {
  engine::Resources::RegisterDataType<ParticleListSo>();
  const Color cyan{0.45f, 0.9f, 1.0f, 1.0f}, pink{1.0f, 0.45f, 0.75f, 1.0f}, gold{1.0f, 0.82f, 0.3f, 1.0f};
  const Color mint{0.5f, 1.0f, 0.7f, 1.0f}, violet{0.7f, 0.5f, 1.0f, 1.0f}, ice{0.75f, 0.92f, 1.0f, 1.0f};
  const Color orange{1.0f, 0.6f, 0.2f, 1.0f}, coral{1.0f, 0.4f, 0.4f, 1.0f};

  // Pickup bursts: a short puff of sparkles.
  Look burst{{}, {0.35f, 0.6f}, {2.0f, 3.5f}, {0.08f, 0.16f}, 80, 0.3f, false, 60, false};
  burst.color = MinMaxGradient(cyan, Color::White());
  Register(ParticleKeys::GemCollect, burst, {cyan, violet, cyan, Color::White(), violet, cyan}, 40, 11);
  burst.color = MinMaxGradient(gold, Color::White());
  Register(ParticleKeys::KeyCollect, burst, {gold, orange, gold, Color::White(), gold}, 40, 12);
  burst.color = MinMaxGradient(coral, gold);
  Register(ParticleKeys::TicketCollect, burst, {coral, gold, coral, gold}, 40, 13);
  burst.color = MinMaxGradient(pink, Color::White());
  Register(ParticleKeys::HeelCollect, burst, {pink, violet, pink, Color::White()}, 35, 14);
  burst.color = MinMaxGradient(mint, Color::White());
  Register(ParticleKeys::PetCollect, burst, {mint, cyan, mint, Color::White()}, 40, 15);

  // Celebrations: a second of big flakes thrown high.
  Look confetti{MinMaxGradient(gold, pink), {1.5f, 2.5f}, {5.0f, 8.0f}, {0.12f, 0.22f}, 60, 1.0f, false, 120, true};
  Register(ParticleKeys::Confetti, confetti, {pink, cyan, gold, mint, violet, coral}, 25, 21);
  confetti.color = MinMaxGradient(gold, Color::White());
  Register(ParticleKeys::RoomUpgrade, confetti, {gold, Color::White(), gold, violet}, 30, 22);

  // The omitted fields keep their defaults: one run, at most 60 particles, local space.
  Register(ParticleKeys::Kiss, {MinMaxGradient(pink, coral), {0.8f, 1.2f}, {0.8f, 1.4f}, {0.15f, 0.3f}, 12, 0.8f},
           {pink, coral, pink}, 15, 31);

  // Contact effects loop for as long as the contact lasts.
  Look spark{MinMaxGradient(ice, Color::White()), {0.15f, 0.3f}, {2.5f, 4.0f}, {0.06f, 0.12f}, 50, 1.0f, true, 60, true};
  Register(ParticleKeys::IceSpark, spark, {ice, Color::White(), ice}, 60, 41);
  spark.color = MinMaxGradient(orange, gold);
  Register(ParticleKeys::RailSpark, spark, {orange, gold, orange}, 60, 42);
  // An empty colour list means no spray, so the tilt of 0 goes unused and the effect is a single
  // system.
  Register(ParticleKeys::Wind,
           {MinMaxGradient(Color{1, 1, 1, 0.6f}, Color{0.85f, 0.95f, 1.0f, 0.4f}), {0.4f, 0.7f}, {10.0f, 14.0f},
            {0.03f, 0.06f}, 40, 2.0f, true, 60, true},
           {}, 0, 51);
  Register(ParticleKeys::ShoeGlow,
           {MinMaxGradient(Color{1.0f, 0.7f, 0.9f, 0.8f}, Color{1.0f, 1.0f, 1.0f, 0.6f}), {0.3f, 0.5f}, {0.2f, 0.5f},
            {0.1f, 0.18f}, 20, 1.0f, true, 60, false},  // rides with the shoe, over the heels below it
           {}, 0, 61);
}

ParticleSpawner* AddParticleSpawner(engine::GameObject& parent, const char* key, engine::Vector3 localPosition) {
  engine::GameObject* go = engine::GameObject::Create(std::string(key) + " Spawner", parent.transform());
  go->transform()->SetLocalPosition(localPosition);
  auto* spawner = go->AddComponent<ParticleSpawner>();
  // Only the key is set here; the effect itself is neither built nor started.
  spawner->particleKey = key;
  return spawner;
}

}  // namespace pruxa
