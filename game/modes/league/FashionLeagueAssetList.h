/*
 * Gathers references to the league assets in one data asset; the data store walks them in order
 * and takes the first whose id matches.
 */
#pragma once
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonUtility.h"
#include "game/modes/league/FashionLeagueAsset.h"

namespace pruxa {

// Every league's asset, set in the editor.
class FashionLeagueAssetList : public engine::DataAsset {
  ENGINE_TYPE(FashionLeagueAssetList)
 public:
  std::vector<engine::ResRef<FashionLeagueAsset>> List;
};
ENGINE_JSON(FashionLeagueAssetList, List)

}  // namespace pruxa
