#include "game/services/SoundList.h"

#include "engine/assets/Resources.h"
#include "engine/core/Enum.h"

namespace pruxa {

namespace {
bool IsLooping(AudioType t) { return SoundList::IsMusicType(t) || t == AudioType::RewardedLoop || t == AudioType::Cat_Prr_Loop; }
}  // namespace

bool SoundList::IsMusicType(AudioType t) {
  switch (t) {
    case AudioType::InGameMusic: case AudioType::AmbianceMusic: case AudioType::FashionWeek:
    case AudioType::ChineseInGameMusic: case AudioType::ChineseAmbiance: case AudioType::CorvelleHasmundMusic:
    case AudioType::Zephrine: case AudioType::Tivane: case AudioType::NolvethMusic:
    case AudioType::HalloweenAmbiance: case AudioType::HalloweenInGameMusic:
      return true;
    default:
      return false;
  }
}

SoundList SoundList::Default() {
  SoundList list;
  for (int64_t v : EngineEnumInfo(AudioType{}).values) {
    auto t = static_cast<AudioType>(v);
    if (t == AudioType::None) continue;  // "no track of its own" never plays
    list.SoundsList.push_back({t, "Sounds/" + engine::EnumName(t), IsMusicType(t)});
  }
  return list;
}

void SoundList::RegisterPlaceholderSounds() {
  static bool done = false;
  if (done) return;
  done = true;
  for (int64_t v : EngineEnumInfo(AudioType{}).values) {
    auto t = static_cast<AudioType>(v);
    if (t == AudioType::None) continue;
    const std::string name = engine::EnumName(t);
    engine::Resources::RegisterAsset<Sounds>("Sounds/" + name, [t, name, v] {
      auto s = std::make_unique<Sounds>();
      s->SetName(name);
      s->Type = t;
      s->IsLoop = IsLooping(t);
      // A distinct pitch per type, so a listener can tell them apart.
      const float hz = 220.0f * (1.0f + static_cast<float>(v % 12) / 12.0f);
      if (SoundList::IsMusicType(t)) {
        s->Audio = engine::AudioClip::CreateChime(name, {hz, hz * 1.25f, hz * 1.5f, hz * 1.25f}, 0.5f);
        s->Volume = 0.6f;
      } else {
        s->Audio = engine::AudioClip::CreateTone(name, 0.25f, hz * 2);
      }
      return s;
    });
  }
}

}  // namespace pruxa
