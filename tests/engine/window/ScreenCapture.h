#pragma once
// Screenshot tests of the game: a hidden window with the UI painter, and captures to check and to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/window/TtfFonts.h"
#include "engine/window/UiPainter.h"
#include "engine/window/Window.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/support/HeadlessWorld.h"

namespace engine::test {

struct Capture {
  int w = 0, h = 0;
  std::vector<Color32> pixels;  // bottom row first

  // Pixels passing `keep` in a rect of the game's 1080x1920 logical screen (y up).
  template <class Keep>
  int Count(float x0, float y0, float x1, float y1, Keep keep) const {
    int n = 0;
    for (int py = static_cast<int>(y0 * h / 1920); py < static_cast<int>(y1 * h / 1920); ++py)
      for (int px = static_cast<int>(x0 * w / 1080); px < static_cast<int>(x1 * w / 1080); ++px)
        n += keep(pixels[static_cast<size_t>(py) * w + px]);
    return n;
  }
};

// A hidden window drawing the UI, or null with `why` when no GL window or UI font can be had.
inline std::unique_ptr<Window> OpenPaintedWindow(std::string* why) {
  auto window = std::make_unique<Window>();
  WindowConfig config;
  config.hidden = true;
  if (!window->Open(config, why)) {
    *why = "no GL 3.3 window on this X server: " + *why;
    return nullptr;
  }
  if (!TtfFonts().Usable()) {
    *why = "the UI font is not installed";
    return nullptr;
  }
  AddUiPainter(*window);
  return window;
}

// Renders the world, returns its pixels and keeps a PNG in the temporary folder's pruxa-screens/.
inline Capture CaptureView(Window& window, World& world, const std::string& name) {
  window.Render(world);
  Capture c;
  c.pixels = window.ReadPixels(&c.w, &c.h);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pruxa-screens";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(window.Screenshot((dir / (name + ".png")).string()));
  window.Present();
  return c;
}

// A game screenshot test: a private X server, a headless world and a hidden painted window; skipped, with the
// reason, where no server, GL 3.3 window or UI font can be had.
class XvfbWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x.Ready()) GTEST_SKIP() << "no X server: " << x.Why();
    std::string why;
    window = OpenPaintedWindow(&why);
    if (!window) GTEST_SKIP() << why;
  }

  Xvfb x;
  HeadlessWorld hw;
  std::unique_ptr<Window> window;
};

}  // namespace engine::test
