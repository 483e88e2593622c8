#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// The selected object hears when it loses the selection and gets a call each frame while selected (keyboard).
struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
struct IUpdateSelectedHandler {
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected() = 0;
};

// Routes the primary pointer to the UI at the start of each Update phase: down, up, click and drag, to the
// first object up from the topmost hit that handles each. The latest enabled one is Current().
class EventSystem : public Component {
  ENGINE_TYPE(EventSystem)
  static EventSystem* Current();

  void RaycastAll(Vector2 screenPos, std::vector<RaycastResult>& out);
  // Whether any ray target lies under the pointer now.
  bool IsPointerOverUi();
  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float px) { dragThreshold_ = px; }
  GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* go);
  const PointerEventData& Pointer() const { return pointer_; }

  void OnEnable() override;
  void OnDisable() override;
  // One frame of routing (the UI system calls it).
  void Process();

 private:
  void Press(Vector2 pos);
  void MoveTo(Vector2 pos);
  void Release(Vector2 pos);
  RaycastResult TopHit(Vector2 pos);

  inline static Ref<EventSystem> current_;
  PointerEventData pointer_;
  Vector2 last_;
  Ref<GameObject> selected_;
  float dragThreshold_ = 10;
};

}  // namespace engine
