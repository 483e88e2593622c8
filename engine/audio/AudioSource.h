#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

enum class AudioState { Stopped, Playing, Paused };

// Plays one clip. Time runs on unscaled time times pitch, so pausing the game never bends sound.
class AudioSource : public Component {
  ENGINE_TYPE(AudioSource)
 public:
  AudioClip* Clip() const { return clip_.Get(); }
  void SetClip(AudioClip* clip) { clip_ = clip; }
  float Volume() const { return volume_; }
  void SetVolume(float v);  // clamped to [0, 1]
  float Pitch() const { return pitch_; }
  void SetPitch(float p) { pitch_ = p; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool p) { playOnAwake_ = p; }
  float Time() const { return time_; }
  AudioState State() const { return state_; }
  bool IsPlaying() const { return state_ == AudioState::Playing; }  // a paused source is not playing

  void Play();  // always from 0
  void Stop();
  void Pause();
  void UnPause();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Audio step: advances time; a non-looping source reaching the end stops, a looping one wraps.
  void Advance(float unscaledDt);

 private:
  void Record(const char* action);
  Ref<AudioClip> clip_;
  float volume_ = 1, pitch_ = 1, time_ = 0;
  bool loop_ = false, mute_ = false, playOnAwake_ = false;
  AudioState state_ = AudioState::Stopped;
};

}  // namespace engine
