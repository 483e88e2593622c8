/*
 * Makes the league's photo, curve and asset types loadable, then gives the league manager its
 * generator and the path of its asset list. ConfigureFashionLeague registers the types itself, so
 * it needs no earlier call.
 */
#include "game/content/LeagueContent.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Png.h"
#include "game/core/AnimationCurveAsset.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/modes/league/FashionLeagueAsset.h"
#include "game/modes/league/FashionLeagueAssetList.h"
#include "game/modes/league/LeaderboardEntryGenerator.h"

namespace pruxa {

void RegisterLeagueContent() {
  engine::RegisterPngFileTypes();  // the leagues' photos
  engine::Resources::RegisterDataType<AnimationCurveAsset>();  // the opponents' curves
  engine::Resources::RegisterDataType<FashionLeagueAsset>();
  engine::Resources::RegisterDataType<FashionLeagueAssetList>();
}

void ConfigureFashionLeague(FashionLeagueManager& manager) {
  RegisterLeagueContent();
  // Each call adds another generator to the manager's object, so configure a manager once. The
  // curve lists take paths, in the order of LeaguePaths.
  auto* generator = manager.gameObject()->AddComponent<LeaderboardEntryGenerator>();
  for (const char* path : LeaguePaths::kInitialCurves) generator->InitialPointCurves.emplace_back(path);
  for (const char* path : LeaguePaths::kIncreaseCurves) generator->PointIncreaseCurves.emplace_back(path);
  manager.Generator = generator;
  manager.FashionLeagueList = LeaguePaths::kAssetList;
}

}  // namespace pruxa
