#pragma once

namespace engine {

class World;

// A module's part of the frame (physics, tweens, animators, UI, audio, render). Created on first use through
// World::System<T>(); each hook runs once per phase, systems in creation order.
class WorldSystem {
 public:
  explicit WorldSystem(World& world) : world_(world) {}
  virtual ~WorldSystem() = default;
  World& world() const { return world_; }

  virtual void FrameBegin() {}
  virtual void FixedTweens() {}   // each fixed step, after FixedUpdate
  virtual void PhysicsStep() {}   // each fixed step: simulation, then trigger and collision callbacks
  virtual void UiEvents() {}      // opens the Update phase
  virtual void Tweens() {}
  virtual void LateTweens() {}
  virtual void Animate() {}
  virtual void EffectsStep() {}   // after animators: particles and trails see this frame's final poses
  virtual void CanvasUpdate() {}
  virtual void Render() {}
  virtual void AudioStep() {}
  virtual void SceneUnloading() {}  // before the old scene's objects are torn down

 private:
  World& world_;
};

}  // namespace engine
