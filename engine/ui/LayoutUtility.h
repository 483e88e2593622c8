#pragma once

namespace engine {

class RectTransform;

// The layout sizes of a rect on one axis (0 horizontal, 1 vertical): a LayoutElement's values where set, else
// its layout group's, else its graphic's content (text metrics, sprite pixels), else 0.
struct LayoutUtility {
  static float GetMinSize(const RectTransform& rt, int axis);
  static float GetPreferredSize(const RectTransform& rt, int axis);  // never below the min size
  static float GetFlexibleSize(const RectTransform& rt, int axis);
  static bool IgnoresLayout(const RectTransform& rt);
};

}  // namespace engine
