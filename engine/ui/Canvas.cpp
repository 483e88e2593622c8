/*
 * Finds the root of a canvas tree and keeps a root overlay canvas matched to the screen. Mode
 * changes and enabling both lead to Fit, which takes its scale from the root's scaler.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::SetMode(RenderMode m) {
  mode_ = m;
  Fit();
}

bool Canvas::IsRootCanvas() const {
  Transform* p = transform()->Parent();
  return !p || !p->gameObject()->GetComponentInParent<Canvas>(true);
}

// Walks to the top without stopping at the first canvas, so the outermost one wins; with none
// above, it is this canvas.
Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform()->Parent(); t; t = t->Parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::ScaleFactor() const {
  Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
  if (root->mode_ != RenderMode::Overlay) return 1.0f;
  if (auto* s = root->GetComponent<CanvasScaler>(); s && s->Enabled()) return s->Factor();
  return 1.0f;
}

void Canvas::OnEnable() {
  world().System<UiSystem>();
  Fit();
}

// Size times scale must equal the screen: at 1920 by 1080 with factor 2, the size is 960 by 540
// and the centre (960, 540).
void Canvas::Fit() {
  if (mode_ != RenderMode::Overlay || !IsRootCanvas()) return;
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return;
  float f = ScaleFactor();
  Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
  bool fitted = rt->LocalScale() == Vector3{f, f, f} && rt->AnchorMin() == Vector2{0, 0} && rt->AnchorMax() == Vector2{0, 0} &&
                rt->SizeDelta() == screen / f && rt->Position() == centre;
  if (fitted) return;  // checked every canvas update, so only a change costs a refresh
  rt->SetLocalScale({f, f, f});
  rt->SetLocalRotation(Quaternion::Identity());
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(screen / f);
  rt->SetPosition(centre);  // screen space whatever holds it
}

}  // namespace engine
