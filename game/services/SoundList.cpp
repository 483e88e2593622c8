/*
 * Teaches the resource system to load sound assets and the list that maps types to them. A sound
 * file stores notes instead of audio, so a custom reader parses it into a plain record and
 * synthesises the clip from that. The template registered here supplies the sources that
 * SoundManager pools.
 */
#include "game/services/SoundList.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/storage/JsonUtility.h"

namespace pruxa {

namespace {

// The file form of a sound: the clip is written as its recipe.
struct SoundsRecord {
  AudioType Type = AudioType::Button;
  ChimeRecipe Audio;
  float Volume = 1;
  float Pitch = 1;
  bool IsLoop = false;
  bool IsMusic = false;
};
ENGINE_JSON(SoundsRecord, Type, Audio, Volume, Pitch, IsLoop, IsMusic)

engine::Result<void> ReadSounds(std::string_view json, Sounds& out) {
  SoundsRecord r;
  // A parse failure returns before the output asset is touched.
  if (auto ok = engine::JsonUtility::FromJsonOverwrite(json, r); !ok) return ok;
  out.Type = r.Type;
  out.Volume = r.Volume;
  out.Pitch = r.Pitch;
  out.IsLoop = r.IsLoop;
  out.IsMusic = r.IsMusic;
  // The clip is named after its audio type and owned by the asset, so it lives only as long as the
  // asset does.
  out.Audio = engine::AudioClip::CreateChime(engine::EnumName(r.Type), r.Audio.Notes, r.Audio.NoteSeconds, r.Audio.Decay);
  return {};
}

}  // namespace

void SoundList::RegisterAssets() {
  // Makes repeated calls harmless: only the first one registers anything.
  static bool done = false;
  if (done) return;
  done = true;
  engine::Resources::RegisterDataType<Sounds>(&ReadSounds);
  engine::Resources::RegisterDataType<SoundList>();
  engine::Resources::RegisterTemplate(kAudioSourceTemplate, [](engine::GameObject& root) {
    root.AddComponent<engine::AudioSource>();
  });
}

}  // namespace pruxa
