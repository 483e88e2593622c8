/*
 * Keeps the screen's settings in one static State, with a counter that size changes, safe-area
 * changes and resets move on.
 */
#include "engine/core/Screen.h"

#include <algorithm>

#include "engine/core/Statics.h"

namespace engine {
namespace {
struct State {
  int width = 1080, height = 1920;
  Rect safe{0, 0, 1080, 1920};
  bool customSafe = false;
  float dpi = 420;
  uint64_t version = 1;
};
State& S() {
  static State s;
  return s;
}
StaticReset reset([] { Screen::Reset(); });
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
Rect Screen::SafeArea() { return S().safe; }
float Screen::Dpi() { return S().dpi; }
uint64_t Screen::Version() { return S().version; }

void Screen::SetSize(int width, int height) {
  State& s = S();
  s.width = std::max(1, width);
  s.height = std::max(1, height);
  if (!s.customSafe) s.safe = Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
  ++s.version;
}

// Sets the flag that stops later SetSize calls from replacing this area with the full screen.
void Screen::SetSafeArea(Rect area) {
  S().safe = area;
  S().customSafe = true;
  ++S().version;
}

void Screen::SetDpi(float dpi) { S().dpi = dpi; }

void Screen::Reset() {
  // The counter outlives the reset: falling from 7 back to 1 could match a version a reader had
  // stored and hide the change.
  uint64_t v = S().version;
  S() = State{};
  S().version = v + 1;
}

}  // namespace engine
