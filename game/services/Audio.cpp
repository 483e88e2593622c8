/*
 * Passes sound requests to the scene's sound manager, looking it up afresh on each call, so a
 * request made while there is none is dropped and not queued for later.
 */
#include "game/services/Audio.h"

#include "game/services/SoundManager.h"

namespace pruxa::Audio {

void Play(AudioType type) {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(type);
}

void Play(AudioType type, float pitch) {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(type, pitch);
}

void PlayWithVolume(AudioType type, float volume) {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySoundWithVolume(type, volume);
}

void Stop(AudioType type) {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->StopSound(type);
}

}  // namespace pruxa::Audio
