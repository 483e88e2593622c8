#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off control: a click flips it; its check mark graphic is enabled while on.
class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_TYPE(Toggle)
  Toggle() = default;
  Toggle(const Toggle& o) : Selectable(o), IPointerClickHandler(o), isOn_(o.isOn_), graphic_(o.graphic_) {}

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* CheckGraphic() const { return graphic_.Get(); }
  void SetCheckGraphic(Graphic* g);
  Event<bool> onValueChanged;

  void OnPointerClick(PointerEventData&) override {
    if (IsInteractable()) SetIsOn(!isOn_);
  }

 private:
  bool isOn_ = true;
  Ref<Graphic> graphic_;
};

}  // namespace engine
