/*
 * Turns the playing sources of a world into a list of voices for the output device once per audio
 * step. Sources join through Register and leave when their Ref reads empty. The device, event log
 * and master volume are shared by all worlds, while the source and voice lists belong to one
 * system.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct State {
  std::shared_ptr<AudioDevice> device;
  std::vector<AudioEvent> recorded;
  float master = 1;
};
State& S() {
  static State s;
  // Registers the reset once, on first use. The reset clears the log and the master volume but
  // keeps the installed device.
  static bool reg = [] {
    Statics::Register([] {
      S().recorded.clear();
      S().master = 1;
    });
    return true;
  }();
  (void)reg;
  return s;
}
constexpr size_t kMaxRecorded = 10000;  // a long window session keeps only the recent past
}  // namespace

void AudioSystem::UseNullDevice() { S().device.reset(); }
void AudioSystem::SetDevice(std::shared_ptr<AudioDevice> device) { S().device = std::move(device); }
const std::vector<AudioEvent>& AudioSystem::Recorded() { return S().recorded; }
void AudioSystem::ClearRecorded() { S().recorded.clear(); }
float AudioSystem::MasterVolume() { return S().master; }
void AudioSystem::SetMasterVolume(float v) { S().master = std::clamp(v, 0.0f, 1.0f); }

void AudioSystem::Record(AudioEvent e) {
  auto& r = S().recorded;
  // Dropping the older half at once, 5000 events, avoids shifting the whole vector on each later
  // append.
  if (r.size() >= kMaxRecorded) r.erase(r.begin(), r.begin() + kMaxRecorded / 2);
  r.push_back(std::move(e));
}

void AudioSystem::Register(AudioSource& source) {
  for (auto& r : sources_)
    if (r.Get() == &source) return;
  sources_.push_back(&source);
}

void AudioSystem::AudioStep() {
  // Dead Refs must go first, because the loop below dereferences each one unchecked.
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
  const float dt = Time::UnscaledDeltaTime();
  voices_.clear();
  for (auto& r : sources_) {
    AudioSource* s = r.Get();
    if (!s->IsPlaying()) continue;
    s->Advance(dt);
    // Checked again because Advance may just have ended the source. A muted source keeps advancing
    // but gives no voice.
    if (s->IsPlaying() && !s->Mute() && s->Clip())
      voices_.push_back({s->Id(), s->Clip(), s->Time(), s->Volume(), s->Pitch(), s->Loop()});
  }
  if (S().device) S().device->Publish(voices_, S().master);
}

}  // namespace engine
