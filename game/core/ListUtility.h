#pragma once
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace pruxa {

// Shuffles and random picks with the engine's random generator.
class ListUtility {
 public:
  // Fisher-Yates from the end.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()); i > 1; --i) std::swap(list[engine::Random::Range(0, i)], list[i - 1]);
  }
  // None for an empty list.
  template <class T>
  static std::optional<T> GetRandom(std::vector<T>& list, bool willRemove) {
    if (list.empty()) return std::nullopt;
    int index = engine::Random::Range(0, static_cast<int>(list.size()));
    T picked = list[index];
    if (willRemove) list.erase(list.begin() + index);
    return picked;
  }
  // A shuffled copy's first `size` entries (at most the whole list).
  template <class T>
  static std::vector<T> GetRandomListWithSize(const std::vector<T>& list, int size) {
    std::vector<T> copy = list;
    Shuffle(copy);
    copy.resize(std::clamp<size_t>(size < 0 ? 0 : static_cast<size_t>(size), 0, copy.size()));
    return copy;
  }
};

}  // namespace pruxa
