/*
 * Turns the object trees of the active and persistent scenes into flat, sorted batches of
 * graphics, one batch per canvas that sorts on its own. Collect refills the shared batches_
 * through the recursive Visit, which hands inherited opacity, clipping and raycast state down by
 * value. Raycasts read the batches from the top down, the draw lists from the bottom up, so both
 * agree on what covers what. The canvas update has a fixed order: fit canvases and safe areas, lay
 * out, then build the lists, so the lists see settled rectangles.
 */
#include "engine/ui/ChildWalk.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiParts.h"

namespace engine {

namespace {
Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
  float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}


// Where the pointer's ray meets the graphic's plane; overlay canvases are seen straight along z.
bool PointOnGraphic(const RectTransform& rt, bool overlay, const Canvas& canvas, Vector2 screen, Vector3& hit) {
  if (overlay) {
    hit = {screen.x, screen.y, 0};
    return true;
  }
  // The camera comes from the root canvas, also for graphics on nested ones, with the main camera
  // as fallback; without either nothing can be hit.
  Camera* cam = const_cast<Canvas&>(canvas).RootCanvas()->WorldCamera();
  if (!cam) cam = Camera::Main();
  if (!cam) return false;
  Ray ray = cam->ScreenPointToRay(screen);
  Vector3 n = rt.Forward();
  float denom = Vector3::Dot(ray.direction, n);
  // A ray almost parallel to the plane would divide by nearly zero.
  if (std::fabs(denom) < 1e-6f) return false;
  float t = Vector3::Dot(rt.Position() - ray.origin, n) / denom;
  // Rejects a plane behind the ray's origin; written as a negation so that a NaN distance fails
  // too.
  if (!(t >= 0)) return false;
  hit = ray.GetPoint(t);
  return true;
}
}  // namespace

// What a subtree inherits from its ancestors. Each Visit gets its own copy, so changes reach
// descendants but not siblings. The batch is an index because the vector of batches can reallocate
// while nested canvases append to it.
struct UiSystem::Walk {
  int batch = -1;
  const Canvas* canvas = nullptr;
  bool raycaster = false;
  GroupState groups;
  bool clipped = false;
  Rect clip;
  std::vector<const RectTransform*> masks;
};

UiSystem::UiSystem(World& world) : WorldSystem(world) {
  AnimationClip::RegisterProperty("CanvasGroup.alpha", [](GameObject& go, float v) {
    if (auto* g = go.GetComponent<CanvasGroup>()) g->SetAlpha(v);
  });
  // Only the alpha is replaced, so an animated fade keeps the colour set elsewhere.
  AnimationClip::RegisterProperty("Graphic.color.a", [](GameObject& go, float v) {
    if (auto* g = go.GetComponent<Graphic>()) g->SetColor(g->color().WithAlpha(v));
  });
}

UiSystem* UiSystem::Current() {
  World* w = World::Current();
  return w ? &w->System<UiSystem>() : nullptr;
}

void UiSystem::UiEvents() {
  if (EventSystem* es = EventSystem::Current()) es->Process();
}

// Depth first with the parent's graphics before its children's, so within a batch later nodes
// paint over earlier ones. An inactive or dying object drops its whole subtree.
void UiSystem::Visit(GameObject& go, Walk w, std::vector<Batch>& out) {
  if (go.IsPendingDestroy() || !go.ActiveInHierarchy()) return;
  const UiParts& parts = UiParts::Of(go);
  if (Canvas* canvas = parts.canvas) {
    if (!canvas->Enabled()) return;  // every canvas up to the root must be on
    // A nested canvas opens a batch only when it overrides sorting; otherwise its graphics join
    // the batch of the canvas above, while the raycaster below is still taken from the nested one.
    if (w.batch < 0 || canvas->OverrideSorting()) {
      bool overlay = canvas->RootCanvas()->Mode() == RenderMode::Overlay;
      out.push_back({canvas, canvas->SortingOrder(), canvas->Id(), overlay, {}});
      w.batch = static_cast<int>(out.size()) - 1;
    }
    w.canvas = canvas;
    w.raycaster = UiParts::On(parts.raycaster);
  }
  if (w.batch >= 0) {
    // Applied before the graphics are recorded, so an object's own group affects its own graphics.
    w.groups = GroupState::Apply(w.groups, go);
    for (Graphic* g : parts.graphics) {
      if (!UiParts::On(g) || !parts.rect) continue;
      bool maskable = g->Maskable();
      out[w.batch].nodes.push_back({g, g->RaycastTarget() && w.groups.blocksRaycasts && w.raycaster,
                                    g->color().a * w.groups.alpha, maskable && w.clipped, w.clip,
                                    maskable ? w.masks : std::vector<const RectTransform*>{}});
    }
    // The mask joins the state only after this object's graphics were recorded, so it clips the
    // descendants and not itself. Nested masks narrow the clip to their common area.
    if (UiParts::On(parts.rectMask) || UiParts::On(parts.mask))
      if (const RectTransform* rt = parts.rect) {
        Rect r = rt->WorldRect();
        w.clip = w.clipped ? Intersect(w.clip, r) : r;
        w.clipped = true;
        w.masks.push_back(rt);
      }
  }
  ForEachChild(*go.transform(), [&](Transform& child) { Visit(*child.gameObject(), w, out); });
}

void UiSystem::Collect(std::vector<Batch>& out) {
  out.clear();
  for (Scene* scene : {&world().ActiveScene(), &world().PersistentScene()})
    for (GameObject* root : scene->RootObjects()) Visit(*root, Walk{}, out);
  // World-space canvases under overlay ones; then by sorting order, then creation.
  std::stable_sort(out.begin(), out.end(), [](const Batch& a, const Batch& b) {
    if (a.overlay != b.overlay) return !a.overlay;
    if (a.order != b.order) return a.order < b.order;
    return a.creation < b.creation;
  });
}

void UiSystem::RaycastAll(Vector2 screenPos, std::vector<RaycastResult>& out) {
  out.clear();
  // NaN or infinite coordinates would make the comparisons below meaningless, so they hit nothing.
  if (!std::isfinite(screenPos.x) || !std::isfinite(screenPos.y)) return;
  Collect(batches_);
  int depth = 0;
  // Depth is the place in the overall paint order, counting skipped nodes too: with batches of 2
  // and 3 nodes the topmost node gets 4 and the bottom one 0.
  for (auto& b : batches_) depth += static_cast<int>(b.nodes.size());
  for (auto bi = batches_.rbegin(); bi != batches_.rend(); ++bi)
    for (auto ni = bi->nodes.rbegin(); ni != bi->nodes.rend(); ++ni) {
      --depth;
      if (!ni->raycast) continue;
      const RectTransform& rt = *ni->graphic->rectTransform();
      Vector3 hit;
      if (!PointOnGraphic(rt, bi->overlay, *bi->canvas, screenPos, hit) || !rt.ContainsWorldPoint(hit)) continue;
      // The point must lie within the rectangle of each inherited mask; a graphic without masks
      // passes.
      bool inside = std::all_of(ni->masks.begin(), ni->masks.end(),
                                [&](const RectTransform* m) { return m->ContainsWorldPoint(hit); });
      if (!inside) continue;
      out.push_back({ni->graphic->gameObject(), ni->graphic, bi->canvas, bi->order, depth, screenPos});
    }
}

const std::vector<UiDrawList>& UiSystem::BuildDrawLists() {
  Collect(batches_);
  drawLists_.clear();
  for (auto& b : batches_) {
    UiDrawList list{b.canvas, b.order, b.overlay, {}};
    for (auto& n : b.nodes) {
      // Invisible graphics are left out of drawing only; RaycastAll does not look at alpha and can
      // still report them.
      if (n.alpha <= 0) continue;
      const Graphic* g = n.graphic;
      // A mask may hide its own graphic and still clip its children, since Visit recorded the clip
      // separately.
      if (Mask* mask = UiParts::Of(*g->gameObject()).mask; UiParts::On(mask) && !mask->ShowMaskGraphic()) continue;
      UiDrawItem item;
      item.graphic = g;
      item.color = g->color().WithAlpha(n.alpha);
      item.clipped = n.clipped;
      item.clip = n.clip;
      const RectTransform& rt = *g->rectTransform();
      Rect local = rt.GetRect();
      if (auto* image = dynamic_cast<const Image*>(g)) {
        local = image->DrawRect();
        item.sprite = image->sprite();
        item.kind = item.sprite ? UiDrawKind::Sprite : UiDrawKind::Rect;
        item.imageType = image->Type();
        item.fillMethod = image->Method();
        item.fillAmount = image->FillAmount();
        item.fillOrigin = image->FillOrigin();
        item.fillClockwise = image->FillClockwise();
      } else if (auto* raw = dynamic_cast<const RawImage*>(g)) {
        item.kind = UiDrawKind::Texture;
        item.texture = raw->texture();
        item.uv = raw->UvRect();
      } else if (auto* text = dynamic_cast<const Text*>(g)) {
        item.kind = UiDrawKind::Text;
        // Borrowed from the text component, so the list must not be read after that text is gone.
        item.runs = &text->Runs();
        item.alignment = text->Alignment();
      }
      // World corners in the order min/min, min/max, max/max, max/min of the local rectangle.
      item.corners = {rt.TransformPoint({local.XMin(), local.YMin(), 0}), rt.TransformPoint({local.XMin(), local.YMax(), 0}),
                      rt.TransformPoint({local.XMax(), local.YMax(), 0}), rt.TransformPoint({local.XMax(), local.YMin(), 0})};
      list.items.push_back(std::move(item));
    }
    drawLists_.push_back(std::move(list));
  }
  return drawLists_;
}

// Parents are handled before children, so a nested canvas fits after the one above it. Canvases
// fit on each update, safe areas only when the screen changed.
void UiSystem::UpdateTree(GameObject& go, bool screenChanged) {
  if (go.IsPendingDestroy() || !go.ActiveInHierarchy()) return;
  const UiParts& parts = UiParts::Of(go);
  if (UiParts::On(parts.canvas)) parts.canvas->Fit();
  if (screenChanged && UiParts::On(parts.safeArea)) parts.safeArea->Apply();
  ForEachChild(*go.transform(), [&](Transform& child) { UpdateTree(*child.gameObject(), screenChanged); });
}

void UiSystem::CanvasUpdate() {
  // Compared before the stored number is replaced; the other way round no change would be noticed.
  bool screenChanged = Screen::Version() != screenVersion_;
  screenVersion_ = Screen::Version();
  for (Scene* scene : {&world().ActiveScene(), &world().PersistentScene()})
    for (GameObject* root : scene->RootObjects()) {
      UpdateTree(*root, screenChanged);
      LayoutRebuilder::Rebuild(*root, false);
    }
  BuildDrawLists();
}

}  // namespace engine
