#pragma once
#include "engine/core/Transform.h"

namespace engine {

// Visits the direct children without the copy Children() makes (the UI walks run every frame).
template <class F>
void ForEachChild(const Transform& t, F f) {
  for (int i = 0; i < t.ChildCount(); ++i) f(*t.GetChild(i));
}

}  // namespace engine
