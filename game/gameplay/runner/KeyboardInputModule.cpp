/*
 * Copies the two axes into offset_ on each update, without TrackPointer and its events.
 */
#include "game/gameplay/runner/KeyboardInputModule.h"

#include "engine/core/Input.h"

namespace pruxa {

void KeyboardInputModule::Update() {
  offset_ = {engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical")};
}

}  // namespace pruxa
