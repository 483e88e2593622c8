/*
 * Decides when a group has to place its children again, and gives derived groups the arithmetic
 * for doing it. LayoutIfChanged compares a freshly built signature with the stored one and calls
 * Layout when they differ. Layout runs the derived PlaceChildren and stores a new signature
 * afterwards, so sizes altered by the placing itself do not count as a later change. The setters
 * here move nothing; they raise the revision that is part of the signature.
 */
#include "engine/ui/ChildWalk.h"
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiParts.h"

namespace engine {

void LayoutGroup::SetPadding(RectPadding p) {
  padding_ = p;
  Changed();
}
void LayoutGroup::SetChildAlignment(TextAnchor a) {
  alignment_ = a;
  Changed();
}

RectTransform& LayoutGroup::Rect() const { return *static_cast<RectTransform*>(transform()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  ForEachChild(*transform(), [&](Transform& t) {
    GameObject* go = t.gameObject();
    RectTransform* r = UiParts::Of(*go).rect;
    if (r && go->ActiveInHierarchy() && !go->IsPendingDestroy() && !LayoutUtility::IgnoresLayout(*r)) out.push_back(r);
  });
  return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  int a = static_cast<int>(alignment_);
  // Reads the anchor as row * 3 + column: value 5 is column 2, giving 1.0 horizontally, and row 1,
  // giving 0.5 vertically.
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
  float required = requiredWithoutPadding + PaddingOn(axis);
  float surplus = Rect().Size()[axis] - required;
  // For a rect 200 wide, content 100 and padding 10 left and 30 right, the surplus is 60, so
  // centred content starts at 10 + 30 = 40.
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  if (size < 0) size = child.SizeDelta()[axis];
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

std::vector<double> LayoutGroup::Signature() const {
  Vector2 size = Rect().Size();
  std::vector<double> s{size.x, size.y, static_cast<double>(revision_)};
  for (RectTransform* c : LayoutChildren()) {
    // The id makes a reorder or a swap of equally sized children show up as a change.
    s.push_back(c->Id());
    for (int axis = 0; axis < 2; ++axis) {
      s.push_back(LayoutUtility::GetMinSize(*c, axis));
      s.push_back(LayoutUtility::GetPreferredSize(*c, axis));
      s.push_back(LayoutUtility::GetFlexibleSize(*c, axis));
      s.push_back(c->SizeDelta()[axis]);
    }
  }
  return s;
}

void LayoutGroup::Layout() {
  if (!dynamic_cast<RectTransform*>(transform())) return;
  PlaceChildren();
  signature_ = Signature();
}

void LayoutGroup::LayoutIfChanged() {
  if (!dynamic_cast<RectTransform*>(transform())) return;
  if (Signature() != signature_) Layout();
}

}  // namespace engine
