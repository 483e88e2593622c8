#pragma once
#include "engine/core/GameObject.h"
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

}  // namespace pruxa
