#pragma once

#include <functional>
#include <iosfwd>

#include "engine/window/RunOptions.h"

namespace engine {

class Window;
class World;

// The program's frame loop, headless (fixed 1/60 s frames) or in the window (real frame time at the target
// frame rate, sound through SDL, platform overlays), with replay, recording and the screenshot.
class Runner {
 public:
  struct Hooks {
    std::function<void(World&)> build;     // fills the fresh world (the game, or a demo scene)
    std::function<void(Window&)> decorate;  // adds layers under the platform overlays (the UI painter)
  };
  // The exit code: 0 after a normal run, 2 for unusable options or files, 3 when no window can be opened.
  static int Run(const RunOptions& options, const Hooks& hooks, std::ostream& out, std::ostream& err);
};

}  // namespace engine
