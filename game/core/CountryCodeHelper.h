#pragma once
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/storage/JsonUtility.h"
#include "game/core/FlagSo.h"

namespace pruxa {

// Country names and flags for player profiles. This edition shows one country whatever the code.
class CountryCodeHelper : public engine::DataAsset {
  ENGINE_TYPE(CountryCodeHelper)
 public:
  std::vector<engine::ResRef<FlagSo>> FlagList;

  std::string GetCountryName(pruxa::CountryCode code) const;
  // The first flag of the list; null when the list holds none.
  engine::Sprite* GetFlag(pruxa::CountryCode code) const;
};
ENGINE_JSON(CountryCodeHelper, FlagList)

}  // namespace pruxa
