/*
 * Turns the pointer's press, hold and release into per-frame movement values and events.
 */
#include "game/gameplay/runner/InputModule.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"

namespace pruxa {

using engine::Input;

engine::Vector2 InputModule::MousePosition() {
  const engine::Vector3 p = Input::MousePosition();
  mousePosition_ = {p.x, p.y};
  return mousePosition_;
}

bool InputModule::MouseDown() const { return Input::GetMouseButtonDown(0); }
bool InputModule::MouseHold() const { return Input::GetMouseButton(0) || Input::GetMouseButtonDown(0); }
bool InputModule::MouseUp() const { return Input::GetMouseButtonUp(0); }

void InputModule::TrackPointer() {
  const engine::Vector2 p = MousePosition();
  if (MouseDown()) {
    downPosition_ = p;
    // Makes the first frame of a press measure a zero delta instead of a jump from the previous
    // pointer position.
    lastPosition_ = p;
    OnMouseDown.Raise(p);
  }
  if (MouseHold()) {
    Measure(p);
    OnMouseHold.Raise(p);
  }
  if (MouseUp()) {
    delta_ = engine::Vector2::Zero();
    offset_ = engine::Vector2::Zero();
    OnMouseUp.Raise(p);
  }
  // Stored last, because Measure needs the previous frame's position.
  lastPosition_ = p;
}

void InputModule::GetNormalizer() {
  // A screen 2160 pixels wide gives 0.5, so a sideways drag of 100 pixels counts as 50.
  Normalizer = {kReferenceWidth / static_cast<float>(engine::Screen::Width()),
                kReferenceHeight / static_cast<float>(engine::Screen::Height())};
}

}  // namespace pruxa
