/*
 * Forwards a component's queries to its GameObject, and its enable changes and routine requests to
 * that object's World.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// Only enabled_ is carried over here; gameObject_, started_ and the hook and queue fields take
// their defaults, so a copy begins unattached and not yet awoken.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
// World(), Tag() and CompareTag() dereference gameObject_ unchecked, so unlike transform() they
// need an attached component.
World& Component::world() const { return gameObject_->world(); }
const std::string& Component::Tag() const { return gameObject_->Tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy() && !IsPendingDestroy();
}


void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the world is told, so code reached from ComponentEnabledChanged already sees the
  // new state.
  enabled_ = enabled;
  if (gameObject_) gameObject_->world().ComponentEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->ActiveInHierarchy() || IsPendingDestroy()) {
    Log::Warning("Routine couldn't be started because the object is inactive", Name());
    return {};
  }
  return world().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  RoutineHandle h = handle;
  h.Stop();
}

void Component::StopAllRoutines() {
  if (gameObject_) world().Routines().StopOwnedBy(*this);
}

}  // namespace engine
