#pragma once

#include "engine/window/WindowLayer.h"

namespace engine {

class Window;

// The debug console drawn with Dear ImGui while DebugConsole is enabled (F1 toggles it): a button per
// registered action, an input per int variable, and the latest log lines.
class ConsoleOverlay : public WindowLayer {
 public:
  explicit ConsoleOverlay(Window& window);
  ~ConsoleOverlay() override;
  ConsoleOverlay(const ConsoleOverlay&) = delete;
  ConsoleOverlay& operator=(const ConsoleOverlay&) = delete;

  void Draw(GlRenderer& gl, const Viewport& screen) override;
  bool OnEvent(const SDL_Event& event) override;
};

}  // namespace engine
