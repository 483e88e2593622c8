/*
 * Plays sounds by type. A request looks up the list entry, checks the player's switches, loads the
 * asset and picks a pooled source, preferring one that already holds the clip, then an idle one,
 * then a new one. Stopping, pausing and fading find their source by the same clip match, but
 * ignore the switches. The music methods work on whichever type is current.
 */
#include "game/services/SoundManager.h"

#include "game/core/SceneSingleton.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/services/SettingsManager.h"

namespace pruxa {

void SoundManager::Awake() {
  // The data types and the source template must be registered before anything is loaded through
  // them.
  SoundList::RegisterAssets();
  ClaimInstance(this, Instance);
}

Sounds* SoundManager::FindSound(AudioType type, bool isPlay) {
  const SoundList::Sound* entry = nullptr;
  if (SoundList* list = soundList.Get())
    for (const auto& s : list->SoundsList)
      if (s.Type == type) {
        // The first entry wins when a type is listed twice.
        entry = &s;
        break;
      }
  if (!entry) {
    engine::Log::Error("There is no SO for this Type of Audio");
    return nullptr;
  }
  // Music entries need both the player's switch and the remote gate, other entries only the sound
  // switch. A muted sound gives null without an error being logged.
  if (isPlay && !(entry->IsMusic ? SettingsManager::MusicOn && remoteMusicOn : SettingsManager::SoundOn)) return nullptr;
  return engine::Resources::Load<Sounds>(entry->Path);
}

engine::AudioSource* SoundManager::FindExistAudioSource(AudioType type) {
  // Passing false skips the switches, so music can still be stopped after the player has turned it
  // off.
  Sounds* sound = FindSound(type, false);
  if (!sound || !sound->Audio) return nullptr;
  // Sources are matched by clip address, which works only while loading the path again yields the
  // same asset object.
  for (auto& ref : audioSources_)
    if (engine::AudioSource* s = ref.Get(); s && s->Clip() == sound->Audio.get()) return s;
  return nullptr;
}

engine::AudioSource* SoundManager::FindOrCreateAudioSource() {
  for (auto& ref : audioSources_)
    if (engine::AudioSource* s = ref.Get(); s && !s->IsPlaying()) return s;
  const engine::Template* tpl = AudioSourceTemp.Get();
  if (!tpl) return nullptr;
  engine::AudioSource* source = engine::Instantiate(*tpl, transform())->GetComponent<engine::AudioSource>();
  // Pooled as a reference, so a destroyed source reads as null and the loops above skip it.
  if (source) audioSources_.push_back(source);
  return source;
}

template <class F>
void SoundManager::Play(AudioType type, F adjust) {
  Sounds* sound = FindSound(type, true);
  if (!sound) return;
  engine::AudioSource* source = FindExistAudioSource(type);
  if (!source) {
    source = FindOrCreateAudioSource();
    if (source) {
      // The asset's settings are applied only when a source takes on this clip, not when it is
      // found already holding it.
      source->SetClip(sound->Audio.get());
      source->SetVolume(sound->Volume);
      source->SetPitch(sound->Pitch);
      source->SetLoop(sound->IsLoop);
    }
  }
  if (!source) {
    engine::Log::Error("Sound Manger PlaySound Audio Source NULL");
    return;
  }
  // Runs after the asset's settings, so a caller's pitch or volume overrides them.
  adjust(*source);
  source->Play();
}

void SoundManager::PlaySound(AudioType type) {
  Play(type, [](engine::AudioSource&) {});
}
void SoundManager::PlaySound(AudioType type, float pitch) {
  Play(type, [pitch](engine::AudioSource& s) { s.SetPitch(pitch); });
}
void SoundManager::PlaySoundWithVolume(AudioType type, float volume) {
  Play(type, [volume](engine::AudioSource& s) { s.SetVolume(volume); });
}

void SoundManager::StopSound(AudioType type) {
  if (engine::AudioSource* s = FindExistAudioSource(type)) s->Stop();
}

void SoundManager::PauseSound(AudioType type) {
  if (engine::AudioSource* s = FindExistAudioSource(type)) s->Pause();
}

void SoundManager::DoFadeout(AudioType type, float to, float duration) {
  engine::AudioSource* s = FindExistAudioSource(type);
  if (!s) return;
  const float before = s->Volume();
  // The source may be destroyed before the tween ends, so the callback holds a reference and
  // checks it.
  engine::Ref<engine::AudioSource> ref(s);
  engine::Tweens::Fade(*s, to, duration).OnComplete([ref, before] {
    if (auto* src = ref.Get()) src->SetVolume(before);
  });
}

void SoundManager::UpdateInGameMusic(AudioType type) {
  // Must come before the assignment, or the old track would keep playing with nothing pointing to
  // it.
  StopSound(currentMusicType_);
  currentMusicType_ = type;
}

}  // namespace pruxa
