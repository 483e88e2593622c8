#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonRecord.h"
#include "game/services/AudioType.h"

namespace pruxa {

// How a sound's clip is synthesised: soft bell notes played one after another.
struct ChimeRecipe {
  std::vector<float> Notes;  // Hz
  float NoteSeconds = 0.1f;
  float Decay = 6.0f;
};
ENGINE_JSON(ChimeRecipe, Notes, NoteSeconds, Decay)

// One sound, loaded by path: its clip and how to play it.
class Sounds : public engine::DataAsset {
  ENGINE_TYPE(Sounds)
 public:
  AudioType Type = AudioType::Button;
  std::unique_ptr<engine::AudioClip> Audio;
  float Volume = 1;
  float Pitch = 1;
  bool IsLoop = false;
  bool IsMusic = false;  // the manager reads the list entry's flag, not this one
};

// Which sound asset plays each type, and whether it obeys the music switch instead of the sound switch.
class SoundList : public engine::DataAsset {
  ENGINE_TYPE(SoundList)
 public:
  static constexpr const char* kPath = "Sounds/SoundList";
  static constexpr const char* kAudioSourceTemplate = "Sounds/AudioSource";

  struct Sound {
    AudioType Type = AudioType::Button;
    std::string Path;
    bool IsMusic = false;
  };
  std::vector<Sound> SoundsList;

  // The data types of the sound files and the pooled audio-source template; safe to call again.
  static void RegisterAssets();
};
ENGINE_JSON_NAMED(SoundList::Sound, (Type, "AudioType"), (Path, "Path"), (IsMusic, "IsMusic"))
ENGINE_JSON(SoundList, SoundsList)

}  // namespace pruxa
