#pragma once
#include <string>

#include "engine/storage/JsonRecord.h"

namespace pruxa {

// The player's profile, also the player's entry in generated leaderboards.
struct PlayerInfoSerializable {
  int Id = 0;
  std::string Name;
  std::string CountryCode;
};
ENGINE_JSON(PlayerInfoSerializable, Id, Name, CountryCode)

}  // namespace pruxa
