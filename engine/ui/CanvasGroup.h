#pragma once
#include "engine/core/Component.h"

namespace engine {

// Alpha, interactivity and ray blocking for a subtree; nested groups multiply down to one with IgnoreParentGroups.
class CanvasGroup : public Component {
  ENGINE_TYPE(CanvasGroup)
  float Alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// The combined flags of the enabled groups on `go` and its ancestors.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  static GroupState Of(const GameObject& go);
  // Folds the enabled groups of one object into a state carried down from its parent.
  static GroupState Apply(GroupState parent, const GameObject& go);
};

}  // namespace engine
