#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/SubtractiveRandom.h"
#include "engine/fx/MinMax.h"
#include "engine/math/Vector3.h"

namespace engine {

ENGINE_ENUM(ParticleSystemStopBehavior, int, StopEmittingAndClear = 0, StopEmitting = 1)
ENGINE_ENUM(ParticleSystemSimulationSpace, int, Local = 0, World = 1)

struct Particle {
  Vector3 position;  // in the system's simulation space
  Vector3 velocity;
  Color color;
  float size = 1.0f;
  float lifetime = 1.0f;
  float remaining = 1.0f;  // seconds left to live
};

// Emits particles along the object's up axis at a rate, stepped with scaled time after the animators. Its own
// seeded generator makes a run repeatable and leaves the game's random stream alone.
class ParticleSystem : public Component {
  ENGINE_TYPE(ParticleSystem)
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    MinMaxGradient startColor;
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSpeed = 5.0f;
    MinMaxCurve startSize = 1.0f;
    float simulationSpeed = 1.0f;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  };
  struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.0f;  // particles per second
  };

  ParticleSystem() = default;
  // A copy takes the settings, not the run: it starts stopped and empty.
  ParticleSystem(const ParticleSystem& other);

  MainModule& Main() { return main_; }
  const MainModule& Main() const { return main_; }
  EmissionModule& Emission() { return emission_; }
  const EmissionModule& Emission() const { return emission_; }

  // Stopped: starts over from time 0. Paused: resumes. Playing: nothing. Children are the active systems below.
  void Play(bool withChildren = true);
  // Headless there is nothing to watch particles fade out, so either behaviour clears at once.
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Spawns count particles now (up to the maximum), playing or not.
  void Emit(int count);

  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsStopped() const { return state_ == State::Stopped; }
  bool IsPaused() const { return state_ == State::Paused; }
  bool IsAlive() const { return IsPlaying() || !particles_.empty(); }
  float Time() const { return time_; }  // position in the current cycle, [0, duration]
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  int PlayCount() const { return playCount_; }  // starts from stopped so far

  int32_t RandomSeed() const { return seed_; }
  void SetRandomSeed(int32_t seed);

  // One step of dt scaled seconds (the fx system calls it each frame for enabled systems).
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class F>
  void ForTree(bool withChildren, F f);
  void Spawn(int count);
  float Random01() { return static_cast<float>(rng_.NextDouble()); }

  MainModule main_;
  EmissionModule emission_;
  int32_t seed_ = 0;
  SubtractiveRandom rng_{0};
  State state_ = State::Stopped;
  float time_ = 0.0f;
  double elapsed_ = 0.0;  // since Play, across loops
  float emitCarry_ = 0.0f;
  int playCount_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace engine
