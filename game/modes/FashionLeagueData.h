#pragma once
#include <string>

#include "engine/render/AssetHandle.h"
#include "engine/render/Sprite.h"

namespace pruxa {

// The part of a league's configuration the league comes with: its city's photo and remote record.
struct FashionLeagueData {
  struct Remote {
    std::string name;  // the city, as a localization term
  };
  engine::AssetHandle<engine::Sprite> Photo;
  Remote RemoteData;
};

}  // namespace pruxa
