/*
 * Runs a particle emitter that is stopped, playing or paused. Play, Stop and Pause change the
 * state, for one system or a whole tree; Simulate, which acts only while playing, ages the
 * particles, advances the clock and hands the number due to Spawn. Emit reaches Spawn directly, so
 * it works in any state. Random values come from the system's own generator, so the order of draws
 * is part of a seeded run's result.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/FxSystem.h"

namespace engine {

// The generator is rebuilt from the seed rather than copied mid-sequence; the run state keeps its
// header defaults.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), main_(other.main_), emission_(other.emission_), seed_(other.seed_), rng_(other.seed_) {}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>()) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    if (p.state_ == State::Paused) {
      p.state_ = State::Playing;
    } else if (p.state_ == State::Stopped) {
      p.state_ = State::Playing;
      p.time_ = 0.0f;
      p.elapsed_ = 0.0;
      p.emitCarry_ = 0.0f;
      // Reseeding makes every start from stopped replay the same sequence; resuming from a pause
      // leaves the generator where it was.
      p.rng_ = SubtractiveRandom(p.seed_);
      ++p.playCount_;
    }
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior /*behavior*/) {
  ForTree(withChildren, [](ParticleSystem& p) {
    p.state_ = State::Stopped;
    p.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    if (p.state_ == State::Playing) p.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::SetRandomSeed(int32_t seed) {
  seed_ = seed;
  rng_ = SubtractiveRandom(seed);
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int count) {
  // Lowering maxParticles below the live count makes room negative; the check below then spawns
  // nothing, and live particles stay.
  const int room = std::max(0, main_.maxParticles) - static_cast<int>(particles_.size());
  count = std::min(count, room);
  if (count <= 0) return;
  const bool world = main_.simulationSpace == ParticleSystemSimulationSpace::World;
  const Transform* t = transform();
  // World particles take the object's pose at spawn and don't follow it afterwards; local ones
  // start at zero and move along the local up axis.
  const Vector3 origin = world ? t->Position() : Vector3::Zero();
  const Vector3 up = world ? t->Up() : Vector3::Up();
  const float cycle = main_.duration > 0 ? time_ / main_.duration : 0.0f;
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.position = origin;
    // Each particle uses four draws, for speed, colour, size and lifetime, even where a constant
    // mode ignores the number. Reordering these lines would change seeded runs.
    p.velocity = up * main_.startSpeed.Evaluate(Random01());
    p.color = main_.startColor.Evaluate(cycle, Random01());
    p.size = main_.startSize.Evaluate(Random01());
    p.lifetime = p.remaining = main_.startLifetime.Evaluate(Random01());
    if (p.remaining > 0) particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (state_ != State::Playing) return;
  dt *= main_.simulationSpeed;
  // Written as a negation so that NaN is rejected along with zero and negative steps.
  if (!(dt > 0) || !std::isfinite(dt)) return;

  // Existing particles age before new ones spawn, so a new particle keeps its full lifetime until
  // the next step.
  for (Particle& p : particles_) {
    p.remaining -= dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remaining <= 0; });

  const double duration = std::max(0.0f, main_.duration);
  // Needed to cut a non-looping step at the duration: with duration 5, a step from 4.9 to 5.1
  // emits for 0.1 seconds.
  const double before = elapsed_;
  elapsed_ += dt;
  // Emission covers only the part of this step inside the duration unless looping.
  const double emitting = main_.loop ? dt : std::max(0.0, std::min(elapsed_, duration) - before);
  time_ = static_cast<float>(main_.loop && duration > 0 ? std::fmod(elapsed_, duration) : std::min(elapsed_, duration));
  if (emission_.enabled && emitting > 0) {
    const float rate = emission_.rateOverTime.Evaluate(Random01());
    if (rate > 0 && std::isfinite(rate)) {
      // The carry keeps fractions between steps: rate 10 with steps of 0.016 adds 0.16 each time,
      // so the seventh reaches 1.12, spawns one and leaves 0.12.
      emitCarry_ += static_cast<float>(rate * emitting);
      const float whole = std::floor(emitCarry_);
      emitCarry_ -= whole;
      // Past the maximum the surplus is dropped, not saved up.
      Spawn(static_cast<int>(std::min(whole, static_cast<float>(std::max(0, main_.maxParticles)))));
    }
  }
  // A one-shot run outlasts its duration by the longest start lifetime: with 5 and 5 it stops at
  // 10 seconds.
  if (!main_.loop && elapsed_ >= duration + main_.startLifetime.Max()) {
    state_ = State::Stopped;
    particles_.clear();
  }
}

void ParticleSystem::OnEnable() {
  world().System<FxSystem>().Add(*this);
  if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  world().System<FxSystem>().Remove(*this);
  // Leaves the state stopped, so enabling again with playOnAwake starts from time 0.
  Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace engine
