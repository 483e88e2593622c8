#pragma once
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace pruxa {

// The saved progress of one league: joined this event, and its reward claimed.
struct FashionLeaguePref {
  std::string id;
  bool unlocked = false;
  bool collected = false;
};
ENGINE_JSON(FashionLeaguePref, id, unlocked, collected)

struct FashionLeaguePrefList {
  std::vector<FashionLeaguePref> FashionLeaguePrefs;
};
ENGINE_JSON(FashionLeaguePrefList, FashionLeaguePrefs)

}  // namespace pruxa
