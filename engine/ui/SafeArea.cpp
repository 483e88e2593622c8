/*
 * Turns the screen's safe area into anchors, which are fractions of the parent, so zero offsets
 * are enough to fit the rect.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::Apply() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return;
  float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  Rect safe = Screen::SafeArea();
  auto fraction = [](float v, float size) { return std::isfinite(v) && size > 0 ? std::clamp(v / size, 0.0f, 1.0f) : 0.0f; };
  // On a screen 2000 high with a safe area from y 100 to 1900, the anchors run from 0.05 to 0.95.
  Vector2 min{fraction(safe.XMin(), w), fraction(safe.YMin(), h)};
  Vector2 max{fraction(safe.XMax(), w), fraction(safe.YMax(), h)};
  if (max.x < min.x || max.y < min.y) {  // an inverted area means none
    min = {0, 0};
    max = {1, 1};
  }
  // After the fallback above, so an ignored edge ends at the screen's either way; y grows upwards.
  if (ignoreTop_) max.y = 1;
  if (ignoreBottom_) min.y = 0;
  rt->SetAnchors(min, max);
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
}

}  // namespace engine
