/*
 * Fits the logical screen into the drawable area and maps pointer positions back through that same
 * fit. WindowToLogical calls LetterboxViewport, so input and picture agree as long as both get the
 * same sizes.
 */
#include "engine/window/Letterbox.h"

#include <algorithm>

namespace engine {

// Sizes below 1 are raised to 1, which keeps the divisions valid. A 1920x1080 drawable with a
// 1080x1920 logical screen gives height 1080, width 1080 * 1080 / 1920 = 607 and x = 1313 / 2 =
// 656; the odd pixel goes to the right bar.
Viewport LetterboxViewport(int drawableWidth, int drawableHeight, int logicalWidth, int logicalHeight) {
  drawableWidth = std::max(drawableWidth, 1);
  drawableHeight = std::max(drawableHeight, 1);
  logicalWidth = std::max(logicalWidth, 1);
  logicalHeight = std::max(logicalHeight, 1);
  Viewport v;
  // Compare aspects in integers so an exact fit never leaves a one-pixel bar.
  if (static_cast<long long>(drawableWidth) * logicalHeight > static_cast<long long>(drawableHeight) * logicalWidth) {
    v.height = drawableHeight;
    v.width = std::max(1, static_cast<int>(static_cast<long long>(drawableHeight) * logicalWidth / logicalHeight));
  } else {
    v.width = drawableWidth;
    v.height = std::max(1, static_cast<int>(static_cast<long long>(drawableWidth) * logicalHeight / logicalWidth));
  }
  v.x = (drawableWidth - v.width) / 2;
  v.y = (drawableHeight - v.height) / 2;
  return v;
}

Vector2 WindowToLogical(Vector2 windowPoint, int windowWidth, int windowHeight, int drawableWidth,
                        int drawableHeight, int logicalWidth, int logicalHeight) {
  // Scales window units to drawable pixels: a 960-wide window with a 1920-wide drawable gives 2,
  // so window x 480 becomes pixel 960.
  const float sx = static_cast<float>(std::max(drawableWidth, 1)) / static_cast<float>(std::max(windowWidth, 1));
  const float sy = static_cast<float>(std::max(drawableHeight, 1)) / static_cast<float>(std::max(windowHeight, 1));
  const Viewport v = LetterboxViewport(drawableWidth, drawableHeight, logicalWidth, logicalHeight);
  const float px = windowPoint.x * sx;
  const float pyUp = static_cast<float>(drawableHeight) - windowPoint.y * sy;  // flip to bottom-left origin
  const float lx = (px - static_cast<float>(v.x)) * static_cast<float>(logicalWidth) / static_cast<float>(v.width);
  const float ly = (pyUp - static_cast<float>(v.y)) * static_cast<float>(logicalHeight) / static_cast<float>(v.height);
  return {std::clamp(lx, 0.0f, static_cast<float>(logicalWidth)), std::clamp(ly, 0.0f, static_cast<float>(logicalHeight))};
}

}  // namespace engine
