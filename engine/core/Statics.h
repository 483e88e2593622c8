#pragma once
#include <functional>

namespace engine {

// Every static of the engine and the game registers a reset here, so tests start from a clean slate.
class Statics {
 public:
  static void Register(std::function<void()> reset);
  static void ResetAll();
};

// Registers a reset at static-initialisation time: `static StaticReset r([]{ x = 0; });`
struct StaticReset {
  explicit StaticReset(std::function<void()> reset) { Statics::Register(std::move(reset)); }
};

}  // namespace engine
