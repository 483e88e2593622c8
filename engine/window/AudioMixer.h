#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSystem.h"

namespace engine {

// Mixes the published voices into interleaved stereo floats: each voice resampled linearly to the output rate
// (times its pitch), scaled by its volume and the master volume, summed, then clamped to [-1, 1]. Publish runs on
// the main thread, Mix on the audio thread. Samples are copied once per clip, so a clip destroyed on the main
// thread is never read by the mixer.
class AudioMixer {
 public:
  explicit AudioMixer(int outputRate);

  // A voice of a source already playing keeps the mixer's own position (smooth between steps) unless the
  // published time jumped: backwards (a restart) or more than a tenth of a second away (a seek).
  void Publish(const std::vector<AudioVoice>& voices, float masterVolume);
  void Mix(float* stereoOut, int frames);
  int OutputRate() const { return rate_; }

 private:
  struct Samples {
    std::vector<float> data;
    int frequency = 44100;
    int channels = 1;
    int64_t frames = 0;
  };
  struct Voice {
    uint64_t source = 0;
    std::shared_ptr<const Samples> clip;
    double position = 0;  // in clip frames
    double published = 0;  // seconds, as last published
    float volume = 1, pitch = 1;
    bool loop = false;
    bool done = false;
  };

  std::shared_ptr<const Samples> SamplesOf(const AudioClip& clip);

  const int rate_;
  std::mutex mutex_;
  std::vector<Voice> voices_;  // guarded by mutex_
  float master_ = 1;           // guarded by mutex_
  std::unordered_map<uint32_t, std::shared_ptr<const Samples>> clips_;  // main thread only
};

}  // namespace engine
