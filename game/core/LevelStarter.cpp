/*
 * Starts the level on a press, once armed. The level-initialized event sets a file-wide flag, and
 * Update polls mouse button 0 until a press misses the UI, then clears the flag and starts the
 * level.
 */
#include "game/core/LevelStarter.h"

#include "engine/core/Input.h"
#include "engine/core/Statics.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"

namespace pruxa {

namespace {
bool checkInput = false;
engine::StaticReset reset([] { checkInput = false; });
}  // namespace

void LevelStarter::SetCheckInput(bool check) { checkInput = check; }
bool LevelStarter::IsCheckingInput() { return checkInput; }

void LevelStarter::TriggerLevelStart() {
  if (GameManager::Instance) GameManager::Instance->StartLevel();
}

void LevelStarter::OnEnable() { subscriptions_.Add(GameManager::OnLevelInitialized, this, &LevelStarter::CheckInput); }
void LevelStarter::OnDisable() { subscriptions_.Clear(); }

void LevelStarter::Update() {
  if (!checkInput || !engine::Input::GetMouseButtonDown(0)) return;
  uiHits_.clear();
  const engine::Vector3 pointer = engine::Input::MousePosition();
  if (engine::EventSystem* events = engine::EventSystem::Current())
    events->RaycastAll({pointer.x, pointer.y}, uiHits_);
  if (!uiHits_.empty()) return;  // a press on a button or panel leaves tap to start armed
  // Disarmed before the start call, so further presses do nothing until the flag is set again.
  checkInput = false;
  TriggerLevelStart();
}

}  // namespace pruxa
