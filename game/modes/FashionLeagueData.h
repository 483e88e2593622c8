#pragma once
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Sprite.h"
#include "engine/storage/JsonRecord.h"
#include "game/modes/league/FashionLeagueRemoteData.h"

namespace pruxa {

// One league at run time: its remote definition, its look from the league asset and the player's progress.
struct FashionLeagueData {
  FashionLeagueRemoteData RemoteData;
  engine::AssetHandle<engine::Sprite> Photo;
  engine::Color SpriteColorCode = engine::Color::White();
  float PhotoMaskOffset = 0;
  bool Unlocked = false;   // the player joined this league's event
  bool Collected = false;  // the event's reward was claimed
  engine::AssetRef<engine::Template> CityTemplate;
  int EnvKey = 0;
  int EnvSeed = 0;

  const std::string& GetName() const { return RemoteData.name; }
  const std::string& GetId() const { return RemoteData.id; }
};
// Saved whole at the end of an event; the photo is an engine reference and has no meaning after a restart.
ENGINE_JSON(FashionLeagueData, RemoteData, SpriteColorCode, PhotoMaskOffset, Unlocked, Collected, CityTemplate, EnvKey,
            EnvSeed)

}  // namespace pruxa
