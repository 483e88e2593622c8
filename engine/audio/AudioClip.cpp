/*
 * Holds decoded sound as floats and synthesises two kinds of placeholder sound. Both generators
 * fill a mono buffer at a fixed rate and hand it to the constructor, which takes ownership of the
 * samples. Length derives from the stored sample count, so it cannot disagree with the data.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kRate = 22050;
constexpr double kTau = 6.283185307179586;
}  // namespace

// Rate and channel count are raised to at least 1 because Length divides by both.
AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : frequency_(std::max(frequency, 1)), channels_(std::max(channels, 1)), samples_(std::move(samples)) {
  SetName(std::move(name));
}

// Integer division counts whole frames, dropping an incomplete last one: 44100 samples in 2
// channels at 22050 Hz last 1 second.
float AudioClip::Length() const {
  return static_cast<float>(samples_.size() / static_cast<size_t>(channels_)) / static_cast<float>(frequency_);
}

std::unique_ptr<AudioClip> AudioClip::CreateTone(std::string name, float seconds, float hz) {
  size_t n = static_cast<size_t>(std::max(seconds, 0.0f) * kRate);
  std::vector<float> s(n);
  // Capped at half the clip so that the fades of a very short tone do not overlap; normally 220
  // samples.
  const size_t ramp = std::min<size_t>(n / 2, kRate / 100);  // 10 ms fades keep the ends from clicking
  for (size_t i = 0; i < n; ++i) {
    double env = 1.0;
    if (ramp > 0 && i < ramp) env = static_cast<double>(i) / ramp;
    if (ramp > 0 && n - 1 - i < ramp) env = std::min(env, static_cast<double>(n - 1 - i) / ramp);
    s[i] = static_cast<float>(0.5 * env * std::sin(kTau * hz * static_cast<double>(i) / kRate));
  }
  return std::make_unique<AudioClip>(std::move(name), kRate, 1, std::move(s));
}

std::unique_ptr<AudioClip> AudioClip::CreateChime(std::string name, const std::vector<float>& notesHz,
                                                  float noteSeconds, float decay) {
  const size_t per = static_cast<size_t>(std::max(noteSeconds, 0.0f) * kRate);
  std::vector<float> s(per * notesHz.size());
  for (size_t k = 0; k < notesHz.size(); ++k) {
    const double f = notesHz[k];
    for (size_t i = 0; i < per; ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double attack = std::min(1.0, t / 0.005);
      const double env = attack * std::exp(-decay * t);
      const double v = std::sin(kTau * f * t) + 0.35 * std::sin(kTau * 2 * f * t) + 0.12 * std::sin(kTau * 3 * f * t);
      // Each note fills its own slot and is cut at the slot's end. The partials sum to at most
      // 1.47, so the peak stays below 0.52.
      s[k * per + i] = static_cast<float>(0.35 * env * v);
    }
  }
  return std::make_unique<AudioClip>(std::move(name), kRate, 1, std::move(s));
}

}  // namespace engine
