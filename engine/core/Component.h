#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct AnimationEvent;
class World;

// Which per-frame hooks a component class overrides; only those are visited each frame.
enum HookBits : uint32_t {
  kHookFixedUpdate = 1u << 0,
  kHookUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
};

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  const char* TypeName() const override { return "Component"; }

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  World& world() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool HasStarted() const { return started_; }

  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Runs the body to its first co_await now. On an inactive object: a warning and an empty handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Hooks. Update hooks are called only when the class overrides them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  // Return true when the event was handled (animation events nobody handles are warned about).
  virtual bool OnAnimationEvent(const AnimationEvent&) { return false; }
  // The parent of this component's transform changed (layout and UI rects follow it).
  virtual void OnTransformParentChanged() {}

  template <class T>
  static constexpr uint32_t HooksOf() {
    uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kHookLateUpdate;
    return m;
  }

  // Hot path of the update loops: awake, started, enabled, on an active object, not pending destruction.
  bool Updatable() const { return started_ && enabled_ && hostActive_ && !IsPendingDestroy(); }

 private:
  friend class GameObject;
  friend class World;
  friend class RoutineScheduler;

  GameObject* gameObject_ = nullptr;
  bool hostActive_ = true;  // the object's activeInHierarchy, kept here so update loops touch one object
  uint32_t hooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool inStartQueue_ = false;
  uint32_t routineCount_ = 0;  // lets deactivation skip the routine list for hosts without routines
  uint32_t hookIndex_[3] = {0, 0, 0};
};

}  // namespace engine

#include "engine/core/GameObject.h"
