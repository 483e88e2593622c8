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

namespace engine::test {

struct Capture {
  int w = 0, h = 0;
  std::vector<Color32> pixels;  // bottom row first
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

}  // namespace engine::test
