/*
 * Walks a subtree twice, fitting from the leaves up and then placing from the root down. An object
 * that is inactive or pending destroy ends the walk at that point, so its descendants are skipped
 * as well.
 */
#include "engine/ui/ChildWalk.h"
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine {

namespace {
bool Live(GameObject& go) { return !go.IsPendingDestroy() && go.ActiveInHierarchy(); }

void FitUp(GameObject& go) {
  if (!Live(go)) return;
  ForEachChild(*go.transform(), [](Transform& c) { FitUp(*c.gameObject()); });
  if (ContentSizeFitter* f = UiParts::Of(go).fitter; UiParts::On(f)) f->Fit();
}

void PlaceDown(GameObject& go, bool force) {
  if (!Live(go)) return;
  // A forced pass places the group without comparing signatures.
  if (LayoutGroup* g = UiParts::Of(go).layoutGroup; UiParts::On(g)) force ? g->Layout() : g->LayoutIfChanged();
  ForEachChild(*go.transform(), [&](Transform& c) { PlaceDown(*c.gameObject(), force); });
}
}  // namespace

void LayoutRebuilder::Rebuild(GameObject& root, bool force) {
  FitUp(root);
  PlaceDown(root, force);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(*root.gameObject(), true); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rt) {
  // Places nothing now: a computed signature has at least three entries, so the cleared one
  // differs from it at the next pass.
  if (LayoutGroup* g = UiParts::Of(*rt.gameObject()).layoutGroup) g->MarkDirty();
}

}  // namespace engine
