#pragma once
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/storage/JsonUtility.h"

namespace pruxa {

// What a league looks like and where its run is played, matched to a remote league by id ignoring case.
class FashionLeagueAsset : public engine::DataAsset {
  ENGINE_TYPE(FashionLeagueAsset)
 public:
  std::string Id;
  engine::ResRef<engine::Sprite> Photo;
  engine::Color SpriteColorCode = engine::Color::White();
  float PhotoMaskOffset = 0;  // vertical offset of the photo in the league screen
  engine::AssetRef<engine::Template> CityTemplate;  // the league's city, loaded by address
  int EnvKey = 0;             // environment of the endless run
  int EnvRandomSeed = 0;      // base seed of the run's segment generator
};
ENGINE_JSON(FashionLeagueAsset, Id, Photo, SpriteColorCode, PhotoMaskOffset, CityTemplate, EnvKey, EnvRandomSeed)

}  // namespace pruxa
