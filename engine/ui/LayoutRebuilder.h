#pragma once

namespace engine {

class GameObject;
class RectTransform;

// Layout passes over a subtree: fitters bottom-up (a parent's content size sees its children's), then groups
// top-down (a child's layout sees its final rect).
struct LayoutRebuilder {
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  static void MarkLayoutForRebuild(RectTransform& rt);
  // The canvas update's pass: groups only where something changed.
  static void Rebuild(GameObject& root, bool force);
};

}  // namespace engine
