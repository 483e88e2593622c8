#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/AudioType.h"

namespace pruxa {

// One sound, loaded by path: its clip and how to play it.
class Sounds : public engine::Object {
  ENGINE_TYPE(Sounds)
 public:
  AudioType Type = AudioType::Button;
  std::unique_ptr<engine::AudioClip> Audio;
  float Volume = 1;
  float Pitch = 1;
  bool IsLoop = false;
};

// Which sound asset plays each type, and whether it obeys the music switch.
struct SoundList {
  struct Sound {
    AudioType Type = AudioType::Button;
    std::string Path;
    bool IsMusic = false;
  };
  std::vector<Sound> SoundsList;

  // An entry for every type, each at "Sounds/<type name>".
  static SoundList Default();
  // Registers a synthesised placeholder sound for every type at its path; safe to call again.
  static void RegisterPlaceholderSounds();
  static bool IsMusicType(AudioType type);
};

}  // namespace pruxa
