#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace pruxa {

// The scene's component of type T, found on first use and kept; asked again while there is none.
template <class T>
class Singleton {
 public:
  static T* Instance() {
    if (T* kept = instance_.Get()) return kept;
    T* found = engine::FindObjectOfType<T>();
    if (!found) {
      engine::Log::Error(std::string("An instance of ") + T::StaticTypeName() +
                         " is needed in the scene, but there is none.");
      return nullptr;
    }
    instance_ = found;
    return found;
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace pruxa
