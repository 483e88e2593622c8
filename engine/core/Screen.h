#pragma once
#include <cstdint>

#include "engine/math/Rect.h"

namespace engine {

// The screen in pixels (headless 1080x1920). Never zero-sized. Version() moves on any change, so safe-area
// and layout code can notice resizes without a subscription.
class Screen {
 public:
  static int Width();
  static int Height();
  static Rect SafeArea();
  static float Dpi();
  static void SetSize(int width, int height);  // keeps a full-screen safe area unless one was set
  static void SetSafeArea(Rect area);
  static void SetDpi(float dpi);
  static uint64_t Version();
  static void Reset();
};

}  // namespace engine
