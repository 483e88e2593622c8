/*
 * Combines the canvas groups on an object and its ancestors into one alpha, interactable and
 * raycast state.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UiParts.h"

namespace engine {

// NaN and infinities keep the previous alpha.
void CanvasGroup::SetAlpha(float a) { alpha_ = std::isfinite(a) ? std::clamp(a, 0.0f, 1.0f) : alpha_; }

GroupState GroupState::Apply(GroupState s, const GameObject& go) {
  for (CanvasGroup* g : UiParts::Of(go).groups) {
    if (!UiParts::On(g)) continue;
    // Drops everything gathered so far, then this group's own values apply.
    if (g->IgnoreParentGroups()) s = GroupState{};
    s.alpha *= g->Alpha();
    s.interactable = s.interactable && g->Interactable();
    s.blocksRaycasts = s.blocksRaycasts && g->BlocksRaycasts();
  }
  return s;
}

GroupState GroupState::Of(const GameObject& go) {
  std::vector<const GameObject*> chain;
  for (Transform* t = go.transform(); t; t = t->Parent()) chain.push_back(t->gameObject());
  GroupState s;
  // Outermost first, so a reset discards only what lies above: alphas 0.5 and 0.5 give 0.25, or
  // 0.5 if the inner group ignores parents.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = Apply(s, **it);
  return s;
}

}  // namespace engine
