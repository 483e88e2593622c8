/*
 * Shared ground for the UI tests: a fixture with a headless world, an event system and a root
 * canvas, helpers that place rects and cast rays, and probe components that record the events they
 * receive. Tests build on canvas with Box and Panel, then read hits or step hw. The pointer probes
 * write to a log that the test owns, while the drag probe keeps its own counts.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/HeadlessWorld.h"

namespace engine::test {

// Records the pointer events an object receives, by name, in order.
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  // The log is held by bare pointer and must outlive the probe. Probes given the same log show the
  // order of events across objects, as in "A.Down", "B.Up".
  explicit PointerProbe(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { log_->push_back(gameObject()->Name() + ".Down"); }
  void OnPointerUp(PointerEventData&) override { log_->push_back(gameObject()->Name() + ".Up"); }
  void OnPointerClick(PointerEventData&) override { log_->push_back(gameObject()->Name() + ".Click"); }

 private:
  std::vector<std::string>* log_;
};

// Handles the release but neither press nor click, for cases where an object takes part in just
// one of the three events.
class UpOnly : public Component, public IPointerUpHandler {
 public:
  explicit UpOnly(std::vector<std::string>* log) : log_(log) {}
  void OnPointerUp(PointerEventData&) override { log_->push_back(gameObject()->Name() + ".Up"); }

 private:
  std::vector<std::string>* log_;
};

class DragProbe : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  void OnBeginDrag(PointerEventData&) override { ++begins; }
  // Sums the deltas, so total is the whole movement reported however many drag events it was split
  // into.
  void OnDrag(PointerEventData& e) override { total += e.delta; ++drags; }
  void OnEndDrag(PointerEventData&) override { ++ends; }
  int begins = 0, drags = 0, ends = 0;
  Vector2 total{0, 0};
};

// A headless world with an event system and one screen-space canvas (reference 1080x1920, so 1 px = 1 unit).
class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    // The world hw is a member and so already exists when this body creates its first objects.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvas = MakeCanvas("Canvas", 0);
  }

  Canvas* MakeCanvas(const std::string& name, int order, Transform* parent = nullptr) {
    GameObject* go = GameObject::CreateUi(name, parent);
    Canvas* c = go->AddComponent<Canvas>();
    c->SetSortingOrder(order);
    // A root canvas gets its own scaler; a nested one does without and takes its size from the
    // anchors a test sets.
    if (!parent) go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    // Fits the root at once, after its scaler is in place, so rects can be read before the first
    // step.
    if (!parent) c->Fit();
    return c;
  }

  // A rect at screen pixels (x, y) of size (w, h) when its parent is the full-screen canvas.
  static RectTransform* Box(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::CreateUi(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    // Anchors and pivot both go to the bottom-left corner, so x and y are the distance from the
    // parent's corner to the rect's own. In a parent that is not at the screen origin they count
    // from there.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return rt;
  }
  static Image* Panel(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    return Box(name, parent, x, y, w, h)->gameObject()->AddComponent<Image>();
  }

  std::vector<RaycastResult> Hits(Vector2 at) {
    std::vector<RaycastResult> out;
    EventSystem::Current()->RaycastAll(at, out);
    return out;
  }
  // Keeps the order of the raycast, so tests can compare both what was hit and what lay on top. An
  // empty list means nothing was hit.
  std::vector<std::string> HitNames(Vector2 at) {
    std::vector<std::string> names;
    for (auto& h : Hits(at)) names.push_back(h.gameObject->Name());
    return names;
  }

  HeadlessWorld hw;
  Canvas* canvas = nullptr;
};

}  // namespace engine::test
