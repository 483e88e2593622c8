/*
 * Resizes the object's own rect on each constrained axis to the minimum or preferred size that
 * LayoutUtility reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return;
  // Width goes first, so a height that depends on it, such as a wrapping grid's, sees the new
  // width.
  for (int axis = 0; axis < 2; ++axis) {
    if (fit_[axis] == FitMode::Unconstrained) continue;
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                 : LayoutUtility::GetPreferredSize(*rt, axis);
    if (rt->Size()[axis] != size)
      rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
  }
}

}  // namespace engine
