/*
 * Divides the reference size by the screen in GetNormalizer and the screen by the reference in the
 * other two: on a 1080-wide screen, width 540 gives 0.5 and 2.
 */
#include "game/core/InputNormalizer.h"

#include "engine/core/Screen.h"

namespace pruxa {

namespace {
float ScreenWidth() { return static_cast<float>(engine::Screen::Width()); }
float ScreenHeight() { return static_cast<float>(engine::Screen::Height()); }
}  // namespace

engine::Vector2 InputNormalizer::GetNormalizer(float width, float height) {
  return {width / ScreenWidth(), height / ScreenHeight()};
}

float InputNormalizer::GetWithNormalizer(float w) { return ScreenWidth() / w; }

float InputNormalizer::GetHeightNormalizer(float h) { return ScreenHeight() / h; }

}  // namespace pruxa
