#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// A control the pointer can press. Not interactable, it still blocks rays but does nothing.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  const char* TypeName() const override { return "Selectable"; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // Interactable, enabled, active and every canvas group up the chain interactable.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

  void OnPointerDown(PointerEventData&) override { pressed_ = IsInteractable(); }
  void OnPointerUp(PointerEventData&) override { pressed_ = false; }
  void OnDisable() override { pressed_ = false; }

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Ref<Graphic> targetGraphic_;
};

}  // namespace engine
