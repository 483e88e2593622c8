#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick for a click while interactable.
class Button : public Selectable, public IPointerClickHandler {
  ENGINE_TYPE(Button)
  Button() = default;
  Button(const Button& o) : Selectable(o), IPointerClickHandler(o) {}  // listeners belong to the original

  Event<> onClick;
  void OnPointerClick(PointerEventData&) override {
    if (IsInteractable()) onClick.Raise();
  }
};

}  // namespace engine
