#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// A rectangle of window pixels, origin bottom-left (GL viewport order).
struct Viewport {
  int x = 0, y = 0, width = 1, height = 1;
};

// The largest rectangle of the logical aspect centred in the drawable area; the rest is black bars.
Viewport LetterboxViewport(int drawableWidth, int drawableHeight, int logicalWidth, int logicalHeight);

// A window point (origin top-left, in window units, which may differ from drawable pixels on dense screens)
// to logical pixels (origin bottom-left), clamped to the logical screen so a drag past a bar stays on it.
Vector2 WindowToLogical(Vector2 windowPoint, int windowWidth, int windowHeight, int drawableWidth,
                        int drawableHeight, int logicalWidth, int logicalHeight);

}  // namespace engine
