#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/window/AudioMixer.h"

namespace engine {

// Plays the published voices through SDL's default output, mixed on SDL's audio thread.
class SdlAudioDevice : public AudioDevice {
 public:
  // Null (with `error` set) when there is no output; the caller keeps the null device then.
  static std::shared_ptr<SdlAudioDevice> Open(std::string* error = nullptr);
  ~SdlAudioDevice() override;

  void Publish(const std::vector<AudioVoice>& voices, float masterVolume) override;

 private:
  SdlAudioDevice() = default;
  static void Callback(void* self, uint8_t* stream, int length);

  uint32_t device_ = 0;
  std::unique_ptr<AudioMixer> mixer_;  // made once the output rate is known, before the device starts
};

}  // namespace engine
