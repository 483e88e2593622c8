#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"

namespace pruxa {

// The press of a button: shrinks while held, bounces back on release.
class ButtonAnimator : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  ENGINE_TYPE(ButtonAnimator)
 public:
  bool CustomScale = false;  // editor data: scales relative to the transform's own X scale

  void Awake() override;
  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;

 private:
  bool Interactable() const;
  engine::Ref<engine::Button> button_;
  float downScale_ = 0.96f, upScale_ = 1.02f, baseScale_ = 1.0f;
  bool active_ = false;
};

}  // namespace pruxa
