#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace pruxa {

// A scene singleton's creation: the first becomes `instance`, a later copy destroys itself. Returns whether
// `self` is the instance.
template <class T>
bool ClaimInstance(T* self, engine::Ref<T>& instance) {
  if (instance && instance.Get() != self) {
    engine::Destroy(*self);
    return false;
  }
  instance = self;
  return true;
}

// The same, for the singletons whose second copy says so in the log before it goes.
template <class T>
bool ClaimInstanceLoudly(T* self, engine::Ref<T>& instance) {
  if (instance && instance.Get() != self)
    engine::Log::Warning(std::string(T::StaticTypeName()) + " is already in the scene and previous one has destroyed.");
  return ClaimInstance(self, instance);
}

}  // namespace pruxa
