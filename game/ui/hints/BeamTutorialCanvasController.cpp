/*
 * Puts the base controller's fades behind a remote switch. While the component is enabled, level
 * initialization reads the switch afresh and a level failure hides the hint.
 */
#include "game/ui/hints/BeamTutorialCanvasController.h"

#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnGameManager.h"

namespace pruxa {

namespace {

bool BeamTutorialSwitch() {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::BEAM_TUTORIAL, false, false);
}

}  // namespace

void BeamTutorialCanvasController::OnEnable() {
  subscriptions_.Add(VurnGameManager::OnLevelFail, this, &BeamTutorialCanvasController::HideUi);
  subscriptions_.Add(GameManager::OnLevelInitialized, this, &BeamTutorialCanvasController::RemoteSet);
}

void BeamTutorialCanvasController::OnDisable() {
  subscriptions_.Clear();
}

void BeamTutorialCanvasController::RemoteSet() { _isActive = BeamTutorialSwitch(); }

// Once the switch reads off, later calls return false without asking again; only RemoteSet, run at
// level initialization, can turn the hint back on.
bool BeamTutorialCanvasController::IsActive() {
  if (!_isActive) return false;
  _isActive = BeamTutorialSwitch();
  return _isActive;
}

void BeamTutorialCanvasController::Show() {
  if (IsActive()) UiController::Show();
}

void BeamTutorialCanvasController::Hide() {
  if (IsActive()) UiController::Hide();
}

// Without the canvas check, a level failure would start a fade-out on a hint that is not
// displayed.
void BeamTutorialCanvasController::HideUi() {
  if (engine::Canvas* canvas = GetCanvas(); canvas && canvas->Enabled()) Hide();
}

void BeamTutorialCanvasController::Rotate(engine::Quaternion rotation) {
  if (engine::Transform* arrow = ArrowHolder.Get()) arrow->SetRotation(rotation);
}

}  // namespace pruxa
