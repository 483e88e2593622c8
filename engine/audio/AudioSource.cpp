/*
 * Keeps the playback state and position of one source; no samples are touched here. Play registers
 * the source with the current world's AudioSystem, whose audio step then calls Advance. State
 * changes made through the control methods, and a natural end, are logged with the settings of
 * that moment.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// NaN passes through std::clamp unchanged, so it is turned into silence first.
void AudioSource::SetVolume(float v) { volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

void AudioSource::Record(const char* action) {
  AudioClip* c = clip_.Get();
  AudioSystem::Record({Time::FrameCount(), gameObject() ? gameObject()->Name() : "", c ? c->Name() : "", action,
                       volume_, pitch_, loop_});
}

void AudioSource::Play() {
  if (!clip_) {
    Log::Warning("AudioSource: no clip to play", gameObject() ? gameObject()->Name() : "");
    return;
  }
  if (World* w = World::Current()) w->System<AudioSystem>().Register(*this);
  time_ = 0;
  state_ = AudioState::Playing;
  Record("play");
}

void AudioSource::Stop() {
  // A source already at rest logs nothing, so disabling it after a natural end adds no "stop"
  // after the "end".
  if (state_ == AudioState::Stopped && time_ == 0) return;
  state_ = AudioState::Stopped;
  time_ = 0;
  Record("stop");
}

void AudioSource::Pause() {
  if (state_ != AudioState::Playing) return;
  state_ = AudioState::Paused;
  Record("pause");
}

void AudioSource::UnPause() {
  if (state_ != AudioState::Paused) return;
  state_ = AudioState::Playing;
  Record("unpause");
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { state_ = AudioState::Stopped; }

// Losing the clip stops the source without an "end" event.
void AudioSource::Advance(float unscaledDt) {
  AudioClip* c = clip_.Get();
  if (!c) {
    state_ = AudioState::Stopped;
    time_ = 0;
    return;
  }
  const float length = c->Length();
  time_ += unscaledDt * pitch_;
  if (time_ < length) return;
  // A zero-length clip ends even when looping, since fmod by 0 gives NaN. Otherwise the overshoot
  // is kept: 2.3 s into a 2 s clip continues at 0.3.
  if (loop_ && length > 0) {
    time_ = std::fmod(time_, length);
  } else {
    state_ = AudioState::Stopped;
    time_ = 0;
    Record("end");
  }
}

}  // namespace engine
