#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class AudioClip;
class AudioSource;

// What a device plays this step: one voice per playing source.
struct AudioVoice {
  uint64_t source = 0;
  const AudioClip* clip = nullptr;
  float time = 0, volume = 1, pitch = 1;
  bool loop = false;
};

// Where mixed sound goes. The null device plays nothing; the window installs an SDL one.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void Publish(const std::vector<AudioVoice>& voices, float masterVolume) = 0;
};

// One line of what the sources were asked to do, for tests and headless runs.
struct AudioEvent {
  int64_t frame = 0;
  std::string source;
  std::string clip;
  std::string action;  // "play", "pause", "unpause", "stop", "end"
  float volume = 1, pitch = 1;
  bool loop = false;
};

class AudioSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  static void UseNullDevice();
  static void SetDevice(std::shared_ptr<AudioDevice> device);
  static const std::vector<AudioEvent>& Recorded();
  static void ClearRecorded();
  static float MasterVolume();
  static void SetMasterVolume(float v);

  void Register(AudioSource& source);
  void AudioStep() override;

  // Source use: appends to the record.
  static void Record(AudioEvent e);

 private:
  std::vector<Ref<AudioSource>> sources_;
  std::vector<AudioVoice> voices_;
};

}  // namespace engine
