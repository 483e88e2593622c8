#pragma once
#include <vector>

#include "engine/assets/ResRef.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/services/AudioType.h"
#include "game/services/SoundList.h"

namespace pruxa {

// Plays typed sounds from its sound list through a pool of audio sources that only grows.
class SoundManager : public engine::Component {
  ENGINE_TYPE(SoundManager)
 public:
  static inline engine::Ref<SoundManager> Instance;

  // Editor data.
  engine::ResRef<engine::Template> AudioSourceTemp{SoundList::kAudioSourceTemplate};
  engine::ResRef<SoundList> soundList{SoundList::kPath};
  bool remoteMusicOn = true;  // a second gate on music entries

  void Awake() override;

  void PlaySound(AudioType type);
  void PlaySound(AudioType type, float pitch);
  void PlaySoundWithVolume(AudioType type, float volume);
  void StopSound(AudioType type);
  void PauseSound(AudioType type);
  // The volume goes back to its value before the fade once the tween ends; the source is not stopped.
  void DoFadeout(AudioType type, float to, float duration);

  // Stops the current track and makes `type` current without playing it.
  void UpdateInGameMusic(AudioType type);
  void PlayIngameMusic() { PlaySound(currentMusicType_); }
  void StopIngameMusic() { StopSound(currentMusicType_); }
  void DoFadeoutMusic(float to, float duration) { DoFadeout(currentMusicType_, to, duration); }
  AudioType CurrentMusicType() const { return currentMusicType_; }

  Sounds* FindSound(AudioType type, bool isPlay);
  engine::AudioSource* FindExistAudioSource(AudioType type);
  // The first source not playing (stopped or paused), else a new one from the template.
  engine::AudioSource* FindOrCreateAudioSource();
  size_t PoolSize() const { return audioSources_.size(); }

 private:
  // Plays `type` after `adjust` touched the chosen source.
  template <class F>
  void Play(AudioType type, F adjust);

  std::vector<engine::Ref<engine::AudioSource>> audioSources_;
  AudioType currentMusicType_ = AudioType::InGameMusic;
};

}  // namespace pruxa
