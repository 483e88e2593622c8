/*
 * Runs a list of bound actions whenever the level-started event is raised, listening only while
 * the component is enabled.
 */
#include "game/core/LevelStartTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"

namespace pruxa {

void LevelStartTrigger::OnEnable() {
  subscriptions_.Add(GameManager::OnLevelStarted, this, &LevelStartTrigger::OnLevelStart);
}
void LevelStartTrigger::OnDisable() { subscriptions_.Clear(); }

void LevelStartTrigger::OnLevelStart() {
  // Actions run in list order; empty entries are skipped because calling an empty std::function
  // throws.
  for (const auto& action : TriggerEvent)
    if (action) action();
}

void LevelStartTrigger::PlayAnimation() {
  engine::Log::Info("Level Start Trigger 1");
  auto* animator = GetComponent<engine::Animator>();
  if (!animator) return;
  animator->CrossFade("OpenGate", 0);
  engine::Log::Info("Level Start Trigger 1");
}

}  // namespace pruxa
