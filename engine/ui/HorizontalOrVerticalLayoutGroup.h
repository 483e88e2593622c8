#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// A row or a column: children get their min sizes, then up to their preferred, then the rest by flexibility;
// without flexible children the leftover space goes to ChildAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  float Spacing() const { return spacing_; }
  void SetSpacing(float s);
  bool ChildControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool v) { control_[0] = v; Changed(); }
  bool ChildControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool v) { control_[1] = v; Changed(); }
  bool ChildForceExpandWidth() const { return expand_[0]; }
  void SetChildForceExpandWidth(bool v) { expand_[0] = v; Changed(); }
  bool ChildForceExpandHeight() const { return expand_[1]; }
  void SetChildForceExpandHeight(bool v) { expand_[1] = v; Changed(); }

  float MinSize(int axis) const override { return Totals(axis).min; }
  float PreferredSize(int axis) const override { return Totals(axis).preferred; }
  float FlexibleSize(int axis) const override { return Totals(axis).flexible; }

 protected:
  void PlaceChildren() override;

 private:
  struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  Sizes ChildSizes(const RectTransform& child, int axis) const;
  Sizes Totals(int axis) const;
  void PlaceAlong(int axis);

  bool vertical_;
  float spacing_ = 0;
  bool control_[2] = {true, true};
  bool expand_[2] = {true, true};
};

}  // namespace engine
