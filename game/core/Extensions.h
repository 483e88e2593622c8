/*
 * Small stateless helpers for searching a vector and changing a colour's alpha.
 */
#pragma once
#include <vector>

#include "engine/math/Color.h"

namespace pruxa {

class ArrayExtensions {
 public:
  // The first index holding `value`, -1 if none.
  template <class T>
  static int IndexOf(const std::vector<T>& array, const T& value) {
    for (size_t i = 0; i < array.size(); ++i)
      if (array[i] == value) return static_cast<int>(i);
    return -1;
  }
};

class ColorExtensions {
 public:
  // The colour arrives by value, so the caller's own colour keeps its alpha.
  static engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
  }
};

}  // namespace pruxa
