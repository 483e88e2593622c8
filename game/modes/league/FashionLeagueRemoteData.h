#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/core/Bundle.h"

namespace pruxa {

// The opponents' score parameters of one league.
struct GeneratorData {
  int maxPoint = 0;
  int refreshCount = 0;  // how many times the board changes over an event
  float startPoint = 0;
  float userPointCoefficient = 0;
  int rankDownCount = 0;  // how many times per event opponents may overtake the player
};
ENGINE_JSON(GeneratorData, maxPoint, refreshCount, startPoint, userPointCoefficient, rankDownCount)

// One league as the remote list defines it.
struct FashionLeagueRemoteData {
  std::string id;
  std::string name;  // display name and localization term
  int leagueSize = 0;
  int entryTicketCount = 0;
  std::vector<Bundle> rewardList;  // rank r earns element r-1
  GeneratorData generatorData;
};
ENGINE_JSON(FashionLeagueRemoteData, id, name, leagueSize, entryTicketCount, rewardList, generatorData)

// The league schedule: an event lasts onDays seconds, the break after a collected event offDays seconds.
struct FashionLeagueRemoteDataList {
  int64_t onDays = 0;
  int64_t offDays = 0;
  std::vector<FashionLeagueRemoteData> leagues;
};
ENGINE_JSON(FashionLeagueRemoteDataList, onDays, offDays, leagues)

}  // namespace pruxa
