#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/EffectsContent.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/services/SoundManager.h"
#include "tests/game/motion/MotionFixture.h"

namespace pruxa::test {

// Remote settings as a remote configuration would deliver them; `versioned` picks the key form each is read with.
struct RemoteSetting {
  RemoteKey key;
  std::string value;
  bool versioned = true;
};
inline void StoreSettings(const std::vector<RemoteSetting>& settings) {
  nlohmann::json doc = {{"tag", "effects"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (const RemoteSetting& s : settings) {
    doc["data"]["keys"].push_back(RemoteConfigUtility::GetInstance().GetQuilmKey(s.key, s.versioned));
    doc["data"]["values"].push_back(s.value);
  }
  RemoteConfig::GetInstance().Init(doc.dump());
}

// The runway character with scripted steering, a sound manager and the effects templates; the level is playing.
struct EffectsScene : MotionScene {
  SoundManager* sound = nullptr;

  explicit EffectsScene(const std::vector<RemoteSetting>& settings = {}) {
    StoreSettings(settings);
    RegisterEffectsContent();
    sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    StartLevel();
  }
  Interactor* Sensor() const { return character->GetComponentInChildren<Interactor>(); }
  bool Playing(AudioType type) const {
    engine::AudioSource* source = sound->FindExistAudioSource(type);
    return source && source->IsPlaying();
  }
  template <class T>
  T* PlaceWith(const char* path, engine::Vector3 at) {
    engine::GameObject* go = Place(path, at.z);
    go->transform()->SetPosition(at);
    return go->GetComponentInChildren<T>();
  }
};

}  // namespace pruxa::test
