/*
 * Passes the menu's show and hide calls on to `IntroUi` and keeps the first live manager in
 * `Instance`.
 */
#include "game/ui/IntroManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace pruxa {

void IntroManager::Awake() {
  if (Instance && Instance.Get() != this) {
    engine::Log::Warning("There is more than one Intro Manager.");
    engine::Destroy(this);
    return;
  }
  Instance = this;
}

void IntroManager::OnDestroy() {
  // A rejected duplicate is destroyed too; this check keeps it from clearing the reference to the
  // first one.
  if (Instance.Get() == this) Instance = nullptr;
}

void IntroManager::Initialize() {
  if (!IntroUi) return;
  IntroUi->SetCanvasState(false);
  IntroUi->Initialize();
}

void IntroManager::Show(bool) {
  // Set even when `IntroUi` is unassigned, so `IsShown` tells what was last asked for.
  shown_ = true;
  if (IntroUi) IntroUi->SetCanvasState(true);
}

void IntroManager::Hide(bool) {
  shown_ = false;
  if (IntroUi) IntroUi->SetCanvasState(false);
}

}  // namespace pruxa
