/*
 * Keeps a list of playing voices that the main thread replaces in Publish and the audio thread
 * plays and advances in Mix, both under one mutex. Publish prepares the new list, including sample
 * copies, before it takes the lock, so the audio thread waits only for the merge. The merge
 * carries over playback positions of voices that simply went on, and shared ownership keeps a
 * clip's samples alive as long as a voice uses them.
 */
#include "engine/window/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

constexpr double kSeekTolerance = 0.1;  // seconds the mixer may run apart from the main thread's clock

}  // namespace

// At least 1, since Mix divides by the rate.
AudioMixer::AudioMixer(int outputRate) : rate_(std::max(outputRate, 1)) {}

// Copies a clip's samples on first use and hands out the same copy while Publish keeps it in
// clips_. A frame holds one sample per channel: 88200 floats in 2 channels are 44100 frames.
std::shared_ptr<const AudioMixer::Samples> AudioMixer::SamplesOf(const AudioClip& clip) {
  auto& slot = clips_[clip.Id()];
  if (!slot) {
    auto s = std::make_shared<Samples>();
    s->data = clip.Samples();
    s->frequency = std::max(clip.Frequency(), 1);
    s->channels = std::max(clip.Channels(), 1);
    s->frames = static_cast<int64_t>(s->data.size()) / s->channels;
    slot = std::move(s);
  }
  return slot;
}

void AudioMixer::Publish(const std::vector<AudioVoice>& voices, float masterVolume) {
  std::vector<Voice> next;
  next.reserve(voices.size());
  std::unordered_map<uint32_t, std::shared_ptr<const Samples>> used;
  for (const AudioVoice& v : voices) {
    if (!v.clip) continue;
    Voice nv;
    nv.source = v.source;
    nv.clip = SamplesOf(*v.clip);
    used[v.clip->Id()] = nv.clip;
    nv.published = v.time;
    // Seconds become clip frames; the merge below may replace this with the mixer's own position.
    nv.position = v.time * nv.clip->frequency;
    nv.volume = std::clamp(v.volume, 0.0f, 1.0f);
    nv.pitch = std::max(v.pitch, 0.0f);
    nv.loop = v.loop;
    next.push_back(std::move(nv));
  }
  clips_ = std::move(used);  // clips no longer playing are let go
  std::lock_guard<std::mutex> lock(mutex_);
  for (Voice& nv : next) {
    auto old = std::find_if(voices_.begin(), voices_.end(),
                            [&](const Voice& o) { return o.source == nv.source && o.clip == nv.clip; });
    if (old == voices_.end() || nv.published < old->published) continue;  // new, or restarted
    const double length = static_cast<double>(nv.clip->frames) / nv.clip->frequency;
    double apart = std::fabs(old->position / nv.clip->frequency - nv.published);
    // A loop's two clocks can sit on either side of the wrap: with a 2 s clip, the mixer at 0.02
    // and a published 1.98 are 1.96 apart directly but 0.04 around the loop, so playback goes on.
    if (nv.loop && length > 0) apart = std::min(apart, length - std::fmod(apart, length));
    if (apart <= kSeekTolerance) {
      nv.position = old->position;
      // A voice that ran out stays silent while it is still being published.
      nv.done = old->done;
    }
  }
  voices_ = std::move(next);
  master_ = std::clamp(masterVolume, 0.0f, 1.0f);
}

void AudioMixer::Mix(float* out, int frames) {
  std::fill(out, out + 2 * static_cast<size_t>(std::max(frames, 0)), 0.0f);
  std::lock_guard<std::mutex> lock(mutex_);
  for (Voice& v : voices_) {
    const Samples& s = *v.clip;
    // An empty clip must be skipped, as the wrapping below would take a remainder by zero.
    if (v.done || s.frames == 0) continue;
    // Clip frames per output frame: a 22050 Hz clip at 44100 Hz output and pitch 1 advances by
    // 0.5.
    const double step = static_cast<double>(s.frequency) / rate_ * v.pitch;
    const float gain = v.volume * master_;
    // Mono plays its one channel on both sides; channels past the second are not heard.
    const int right = s.channels > 1 ? 1 : 0;
    // Interpolation reads one frame ahead, so past the end a loop wraps to its start and a
    // one-shot gives silence.
    auto at = [&](int64_t frame, int channel) -> float {
      if (frame >= s.frames) {
        if (!v.loop) return 0.0f;
        frame %= s.frames;
      }
      return s.data[static_cast<size_t>(frame * s.channels + channel)];
    };
    for (int i = 0; i < frames; ++i) {
      if (v.position >= static_cast<double>(s.frames)) {
        if (!v.loop) {
          v.done = true;
          break;
        }
        // A remainder and not one subtraction, because a high pitch can step over a very short
        // clip more than once.
        v.position = std::fmod(v.position, static_cast<double>(s.frames));
      }
      const int64_t f0 = static_cast<int64_t>(v.position);
      const float t = static_cast<float>(v.position - static_cast<double>(f0));
      const float l0 = at(f0, 0), l1 = at(f0 + 1, 0);
      const float r0 = at(f0, right), r1 = at(f0 + 1, right);
      out[2 * i] += (l0 + (l1 - l0) * t) * gain;
      out[2 * i + 1] += (r0 + (r1 - r0) * t) * gain;
      v.position += step;
    }
  }
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
