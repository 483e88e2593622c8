/*
 * Measures and places children in a row or column. ChildSizes gives one child's min, preferred and
 * flexible size, Totals folds these into the group's own sizes, and PlaceAlong uses both to divide
 * the real rect. Each works on one axis at a time: along the line sizes add up, across it the
 * largest child counts. Width is placed before height, so heights that depend on a width can use
 * the new one.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
  if (!std::isfinite(s)) return;
  spacing_ = s;
  Changed();
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                    int axis) const {
  Sizes s;
  if (!control_[axis]) {
    // With min equal to preferred, the slot of an uncontrolled child does not shrink when space is
    // short.
    s.min = s.preferred = child.SizeDelta()[axis];
  } else {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = LayoutUtility::GetPreferredSize(child, axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // A weight of at least 1 makes the child share leftover space even if it asks for none.
  if (expand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
  float padding = PaddingOn(axis);
  // True when the axis runs across the line: the width of a column or the height of a row.
  bool cross = vertical_ != (axis == 1);
  Sizes t{padding, padding, 0};
  auto children = LayoutChildren();
  for (RectTransform* c : children) {
    Sizes s = ChildSizes(*c, axis);
    if (cross) {
      t.min = std::max(s.min + padding, t.min);
      t.preferred = std::max(s.preferred + padding, t.preferred);
      t.flexible = std::max(s.flexible, t.flexible);
    } else {
      t.min += s.min + spacing_;
      t.preferred += s.preferred + spacing_;
      t.flexible += s.flexible;
    }
  }
  // The loop added one spacing per child, which is one more than there are gaps.
  if (!cross && !children.empty()) {
    t.min -= spacing_;
    t.preferred -= spacing_;
  }
  t.preferred = std::max(t.min, t.preferred);
  return t;
}

void HorizontalOrVerticalLayoutGroup::PlaceAlong(int axis) {
  float size = Rect().Size()[axis];
  bool cross = vertical_ != (axis == 1);
  float alignment = AlignmentOnAxis(axis);
  auto children = LayoutChildren();
  if (cross) {
    float inner = size - PaddingOn(axis);
    for (RectTransform* c : children) {
      Sizes s = ChildSizes(*c, axis);
      // A flexible child fills the space inside the padding, others stop at their preferred size,
      // and min wins even if it overflows.
      float required = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
      float start = StartOffset(axis, required);
      if (control_[axis])
        SetChildAlongAxis(*c, axis, start, required);
      else
        SetChildAlongAxis(*c, axis, start + (required - c->SizeDelta()[axis]) * alignment);
    }
    return;
  }
  Sizes total = Totals(axis);
  float pos = axis == 0 ? static_cast<float>(Padding().left) : static_cast<float>(Padding().top);
  float flexMultiplier = 0;
  float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0)
      pos = StartOffset(axis, total.preferred - PaddingOn(axis));
    else
      flexMultiplier = surplus / total.flexible;
  }
  // Two children of min 50, preferred 100 and weight 1, without spacing or padding: a size of 150
  // gives lerp 0.5 and 75 each; a size of 300 gives lerp 1 and a multiplier of 50, so 150 each.
  float lerp = total.min != total.preferred ? Mathf::Clamp01((size - total.min) / (total.preferred - total.min)) : 0;
  for (RectTransform* c : children) {
    Sizes s = ChildSizes(*c, axis);
    float childSize = s.min + (s.preferred - s.min) * lerp + s.flexible * flexMultiplier;
    if (control_[axis])
      SetChildAlongAxis(*c, axis, pos, childSize);
    else
      SetChildAlongAxis(*c, axis, pos + (childSize - c->SizeDelta()[axis]) * alignment);
    pos += childSize + spacing_;
  }
}

void HorizontalOrVerticalLayoutGroup::PlaceChildren() {
  PlaceAlong(0);
  PlaceAlong(1);
}

}  // namespace engine
