#include "game/services/ClapSoundManager.h"

#include "engine/core/Statics.h"
#include "game/services/SoundManager.h"

namespace pruxa {

namespace {
engine::StaticReset reset([] { ClapSoundManager::IsEnable = true; });
}

void ClapSoundManager::OnTriggerEnter(engine::Collider&) {
  if (!onRails_ || !delay_ || !IsEnable) return;
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(AudioType::Clap);
  StartRoutine(ClapSoundDelay(0.5f));
}

engine::Routine ClapSoundManager::ClapSoundDelay(float delay) {
  delay_ = false;
  co_await engine::Wait::Seconds(delay);
  delay_ = true;
}

}  // namespace pruxa
