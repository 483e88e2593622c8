/*
 * Plays a clap when something enters the trigger while the character slides. The sliding flag
 * comes from the state controller's event, subscribed while this component is enabled.
 */
#include "game/services/ClapSoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/services/Audio.h"

namespace pruxa {

void ClapSoundManager::Awake() { stateController_ = GetComponentInParent<CharacterStateController>(true); }

void ClapSoundManager::OnEnable() {
  if (auto* states = stateController_.Get())
    subscriptions_.Add(states->OnStateChanged, this, &ClapSoundManager::CheckShouldClap);
}

void ClapSoundManager::OnDisable() {
  subscriptions_.Clear();
}

void ClapSoundManager::Start() {
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

void ClapSoundManager::OnTriggerEnter(engine::Collider&) {
  // Despite its name, delay_ is true when a clap may play and false during the wait. A trigger
  // entered in that half second is ignored, not postponed.
  if (!clapEnabled || !onRails_ || !delay_ || !IsEnable) return;
  Audio::Play(AudioType::Clap);
  StartRoutine(ClapSoundDelay(0.5f));
}

engine::Routine ClapSoundManager::ClapSoundDelay(float delay) {
  delay_ = false;
  co_await engine::Wait::Seconds(delay);
  delay_ = true;
}

}  // namespace pruxa
