#include "engine/window/Letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Letterbox, KeepsThePortraitAspectCentred) {
  struct Case {
    int w, h;
    Viewport expected;
  } cases[] = {
      {720, 1280, {0, 0, 720, 1280}},      // exact fit: no bars
      {1000, 1280, {140, 0, 720, 1280}},   // too wide: bars left and right
      {720, 1500, {0, 110, 720, 1280}},    // too tall: bars above and below
      {1080, 1920, {0, 0, 1080, 1920}},
      {0, 0, {0, 0, 1, 1}},                // a minimised window still yields a usable viewport
  };
  for (const Case& c : cases) {
    const Viewport v = LetterboxViewport(c.w, c.h, 1080, 1920);
    EXPECT_EQ(v.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(v.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(v.width, c.expected.width) << c.w << "x" << c.h;
    EXPECT_EQ(v.height, c.expected.height) << c.w << "x" << c.h;
  }
}

TEST(Letterbox, MapsTheMouseToTheReferenceScreenWithYUp) {
  struct Case {
    int w, h;
    Vector2 window, logical;
  } cases[] = {
      {720, 1280, {0, 0}, {0, 1920}},          // top-left of the window is the top of the screen
      {720, 1280, {360, 640}, {540, 960}},
      {720, 1280, {720, 1280}, {1080, 0}},
      {1000, 1280, {140, 1280}, {0, 0}},        // the picture starts after the left bar
      {1000, 1280, {10, 640}, {0, 960}},        // a point on a bar clamps to the picture's edge
      {720, 1500, {360, 1400}, {540, 0}},
  };
  for (const Case& c : cases) {
    const Vector2 p = WindowToLogical(c.window, c.w, c.h, c.w, c.h, 1080, 1920);
    EXPECT_NEAR(p.x, c.logical.x, 0.01f) << c.window.x << "," << c.window.y << " in " << c.w << "x" << c.h;
    EXPECT_NEAR(p.y, c.logical.y, 0.01f) << c.window.x << "," << c.window.y << " in " << c.w << "x" << c.h;
  }
  // A dense screen: the drawable has twice the pixels of the window's units.
  const Vector2 p = WindowToLogical({360, 640}, 720, 1280, 1440, 2560, 1080, 1920);
  EXPECT_NEAR(p.x, 540, 0.01f);
  EXPECT_NEAR(p.y, 960, 0.01f);
}

}  // namespace
}  // namespace engine
