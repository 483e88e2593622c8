/*
 * Turns mouse state into handler calls on UI objects. Process passes the position to Press, MoveTo
 * and Release, which share pointer_ as the record of one gesture from press to release. Press
 * fixes the targets of the gesture by climbing from the topmost hit to the nearest object with a
 * suitable handler; the later steps reuse them. Selection is separate state that outlives the
 * gesture until a press on another target or a caller changes it.
 */
#include "engine/ui/EventSystem.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Handlers of kind I on the object that can take events now.
template <class I>
std::vector<std::pair<Component*, I*>> HandlersOn(GameObject* go) {
  // Collected into a list before any call, so a handler that adds components does not upset the
  // walk over Components().
  std::vector<std::pair<Component*, I*>> out;
  // Null gives an empty list, which lets Send be called with a missing target.
  if (!go || go->IsPendingDestroy() || !go->ActiveInHierarchy()) return out;
  for (auto& c : go->Components())
    if (auto* h = dynamic_cast<I*>(c.get()); h && c->Enabled() && !c->IsPendingDestroy()) out.emplace_back(c.get(), h);
  return out;
}

// Self, then ancestors: the first object with a handler of kind I.
template <class I>
GameObject* FindHandler(GameObject* go) {
  for (; go; go = go->transform()->Parent() ? go->transform()->Parent()->gameObject() : nullptr)
    if (!HandlersOn<I>(go).empty()) return go;
  return nullptr;
}

// A UI event is a dispatch boundary: a throwing handler is logged and the rest go on.
template <class I, class F>
void Send(GameObject* go, F f) {
  for (auto [c, h] : HandlersOn<I>(go)) {
    try {
      f(*h);
    } catch (const std::exception& e) {
      Log::Exception(e, c->Name().empty() ? c->gameObject()->Name() : c->Name());
    }
  }
}
}  // namespace

EventSystem* EventSystem::Current() {
  EventSystem* es = current_.Get();
  return es && es->IsActiveAndEnabled() && !es->IsPendingDestroy() ? es : nullptr;
}

void EventSystem::OnEnable() {
  current_ = this;
  world().System<UiSystem>();
}

void EventSystem::OnDisable() {
  // Another system enabled later may have taken the slot, and it must keep it.
  if (current_.Get() == this) current_ = nullptr;
}

void EventSystem::RaycastAll(Vector2 screenPos, std::vector<RaycastResult>& out) {
  world().System<UiSystem>().RaycastAll(screenPos, out);
}

bool EventSystem::IsPointerOverUi() {
  Vector3 p = Input::MousePosition();
  std::vector<RaycastResult> hits;
  RaycastAll({p.x, p.y}, hits);
  return !hits.empty();
}

RaycastResult EventSystem::TopHit(Vector2 pos) {
  std::vector<RaycastResult> hits;
  RaycastAll(pos, hits);
  return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  GameObject* old = selected_.Get();
  if (old == go) return;
  // Stored before the callback, so OnDeselect already sees the new selection, and clearing it
  // again from there returns early instead of recursing.
  selected_ = go;
  Send<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
}

void EventSystem::Process() {
  Vector3 m = Input::MousePosition();
  Vector2 pos{m.x, m.y};
  // Press sets last_ to pos, so no move follows in the same frame, while a down and up within one
  // frame still make a full press and release.
  if (Input::GetMouseButtonDown(0)) Press(pos);
  if (pointer_.pressed && pos != last_) MoveTo(pos);
  if (Input::GetMouseButtonUp(0) && pointer_.pressed) Release(pos);
  last_ = pos;
  if (GameObject* sel = selected_.Get())
    Send<IUpdateSelectedHandler>(sel, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

void EventSystem::Press(Vector2 pos) {
  pointer_ = PointerEventData{};
  pointer_.position = pointer_.pressPosition = pos;
  pointer_.pressed = true;
  pointer_.eligibleForClick = true;
  pointer_.pointerCurrentRaycast = pointer_.pointerPressRaycast = TopHit(pos);
  last_ = pos;
  GameObject* top = pointer_.pointerCurrentRaycast.gameObject;
  GameObject* down = FindHandler<IPointerDownHandler>(top);
  // Without a down handler the click handler becomes the press target, so objects that only handle
  // clicks still work.
  GameObject* press = down ? down : FindHandler<IPointerClickHandler>(top);
  pointer_.pointerPress = press;
  pointer_.pointerDrag = FindHandler<IDragHandler>(top);
  // The old selection hears OnDeselect before the new target hears OnPointerDown.
  if (selected_.Get() != press) SetSelectedGameObject(nullptr);
  Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
}

void EventSystem::MoveTo(Vector2 pos) {
  pointer_.delta = pos - last_;
  pointer_.position = pos;
  pointer_.pointerCurrentRaycast = TopHit(pos);
  GameObject* drag = pointer_.pointerDrag.Get();
  if (!drag) return;
  // Measured from the press position, not from the last move: with the threshold at 10, a pointer
  // 9 pixels away is still a click and at 10 the drag begins.
  if (!pointer_.dragging && Vector2::Distance(pos, pointer_.pressPosition) >= dragThreshold_) {
    pointer_.dragging = true;
    Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
    // If the drag belongs to another object, say a scrolling ancestor of a button, the pressed one
    // gets its up now and loses the click. Clearing pointerPress also keeps Release from sending a
    // second up. If both are the same object, the click stays possible.
    if (GameObject* press = pointer_.pointerPress.Get(); press && press != drag) {
      Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
      pointer_.pointerPress = nullptr;
    }
    pointer_.eligibleForClick = pointer_.pointerPress.Get() != nullptr && pointer_.eligibleForClick;
  }
  if (pointer_.dragging) Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::Release(Vector2 pos) {
  pointer_.position = pos;
  pointer_.pointerCurrentRaycast = TopHit(pos);
  GameObject* press = pointer_.pointerPress.Get();
  Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
  // Compares handlers, not raw hits: pressing on one child of a button and releasing on another
  // still clicks the button.
  GameObject* under = FindHandler<IPointerClickHandler>(pointer_.pointerCurrentRaycast.gameObject);
  if (press && pointer_.eligibleForClick && under == press)
    Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
  if (pointer_.dragging)
    Send<IEndDragHandler>(pointer_.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
  // Reset only after the callbacks, so the up, click and end-drag handlers can still read whether
  // a drag was under way.
  pointer_.pressed = false;
  pointer_.dragging = false;
  pointer_.pointerPress = nullptr;
  pointer_.pointerDrag = nullptr;
}

}  // namespace engine
