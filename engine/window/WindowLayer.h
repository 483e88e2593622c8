#pragma once

#include "engine/core/Input.h"
#include "engine/math/Vector2.h"
#include "engine/window/Letterbox.h"

union SDL_Event;

namespace engine {

class GlRenderer;

// Something the window draws over the 3D pass, in the order layers were added: the UI painter, the platform
// overlays, the debug console.
class WindowLayer {
 public:
  virtual ~WindowLayer() = default;
  // The renderer's batch is in logical pixels (origin bottom-left) over `screen` when this is called.
  virtual void Draw(GlRenderer& gl, const Viewport& screen) = 0;
  // A pointer event in logical pixels, topmost layer first; true keeps it from lower layers and the game. The
  // layer that took a down also gets the moves and the up of that press.
  virtual bool OnPointer(PointerType type, Vector2 position) {
    (void)type;
    (void)position;
    return false;
  }
  // Every SDL event before the window maps it; true swallows it.
  virtual bool OnEvent(const SDL_Event& event) {
    (void)event;
    return false;
  }
};

}  // namespace engine
