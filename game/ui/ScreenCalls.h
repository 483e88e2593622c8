#pragma once
#include "game/core/GameManager.h"
#include "game/services/AudioType.h"
#include "game/services/SoundManager.h"

namespace pruxa::screen_calls {

// The 1-based level screens send with their events; 0 without a game manager.
inline int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 0; }

// Sounds are skipped without a sound manager.
inline void PlaySound(AudioType type) {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(type);
}

inline void StopSound(AudioType type) {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->StopSound(type);
}

}  // namespace pruxa::screen_calls
