#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectPadding {
  int left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const RectPadding&) const = default;
};

// Places its active children (those not ignoring layout) in sibling order. It re-lays out in the canvas update
// when its rect, its settings or any child's sizes changed since the last time, and when it is enabled.
class LayoutGroup : public Component {
 public:
  const char* TypeName() const override { return "LayoutGroup"; }
  RectPadding Padding() const { return padding_; }
  void SetPadding(RectPadding p);
  TextAnchor ChildAlignment() const { return alignment_; }
  void SetChildAlignment(TextAnchor a);

  // This group's own layout sizes on an axis (0 horizontal, 1 vertical), from its children.
  virtual float MinSize(int axis) const = 0;
  virtual float PreferredSize(int axis) const = 0;
  virtual float FlexibleSize(int axis) const { (void)axis; return 0; }

  void Layout();
  void LayoutIfChanged();
  void MarkDirty() { signature_.clear(); }
  void OnEnable() override { MarkDirty(); }

 protected:
  virtual void PlaceChildren() = 0;
  std::vector<RectTransform*> LayoutChildren() const;
  RectTransform& Rect() const;
  float AlignmentOnAxis(int axis) const;
  float StartOffset(int axis, float requiredWithoutPadding) const;
  float PaddingOn(int axis) const { return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom; }
  // Anchors the child to the left or top edge, `pos` in, `size` long (its own size when negative).
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);

 private:
  std::vector<double> Signature() const;
  RectPadding padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  uint64_t revision_ = 0;
  std::vector<double> signature_;

 protected:
  void Changed() { ++revision_; }
};

}  // namespace engine
