/*
 * Resolves one size at a time through Get, which turns to Content when the layout element gives no
 * usable value. Parts that UiParts::On rejects count as absent throughout.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine {

namespace {
template <class T>
T* On(T* part) {
  return UiParts::On(part) ? part : nullptr;
}
Graphic* GraphicOn(const UiParts& parts) {
  // The first graphic that is on wins; later ones are not asked.
  for (Graphic* g : parts.graphics)
    if (UiParts::On(g)) return g;
  return nullptr;
}

enum class Kind { Min, Preferred, Flexible };

float Content(const RectTransform& rt, int axis, Kind kind) {
  const UiParts& parts = UiParts::Of(*rt.gameObject());
  // A group answers for all three kinds, so a graphic on the same object is ignored even when the
  // group returns 0.
  if (auto* g = On(parts.layoutGroup))
    return kind == Kind::Min ? g->MinSize(axis) : kind == Kind::Preferred ? g->PreferredSize(axis) : g->FlexibleSize(axis);
  if (kind != Kind::Preferred) return 0;
  if (auto* graphic = GraphicOn(parts)) return graphic->PreferredSize()[axis];
  return 0;
}

float Get(const RectTransform& rt, int axis, Kind kind) {
  if (auto* e = On(UiParts::Of(*rt.gameObject()).layoutElement)) {
    float v = kind == Kind::Min ? (axis == 0 ? e->MinWidth() : e->MinHeight())
              : kind == Kind::Preferred ? (axis == 0 ? e->PreferredWidth() : e->PreferredHeight())
                                        : (axis == 0 ? e->FlexibleWidth() : e->FlexibleHeight());
    // Negative or non-finite means unset, while 0 is a real answer and ends the search.
    if (v >= 0 && std::isfinite(v)) return v;
  }
  float v = Content(rt, axis, kind);
  // Callers can sum these sizes freely, since a NaN, infinite or negative content size becomes 0.
  return std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) { return Get(rt, axis, Kind::Min); }
float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
  // With a min of 50 and a preferred size of 30 the result is 50.
  return std::max(Get(rt, axis, Kind::Min), Get(rt, axis, Kind::Preferred));
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) { return Get(rt, axis, Kind::Flexible); }
bool LayoutUtility::IgnoresLayout(const RectTransform& rt) {
  auto* e = On(UiParts::Of(*rt.gameObject()).layoutElement);
  return e && e->IgnoreLayout();
}

}  // namespace engine
