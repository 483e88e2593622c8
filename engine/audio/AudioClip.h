#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Mono or interleaved PCM samples in [-1, 1].
class AudioClip : public Object {
  ENGINE_TYPE(AudioClip)
 public:
  AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

  float Length() const;  // seconds
  int Frequency() const { return frequency_; }
  int Channels() const { return channels_; }
  const std::vector<float>& Samples() const { return samples_; }

  // A plain sine tone with short fades at both ends, for placeholders.
  static std::unique_ptr<AudioClip> CreateTone(std::string name, float seconds, float hz);
  // A soft bell-like note: a few harmonics under an exponential decay; `notes` are played one after another.
  static std::unique_ptr<AudioClip> CreateChime(std::string name, const std::vector<float>& notesHz, float noteSeconds,
                                                float decay = 6.0f);

 private:
  int frequency_;
  int channels_;
  std::vector<float> samples_;
};

}  // namespace engine
