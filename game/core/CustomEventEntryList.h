#pragma once
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/CustomEventProgress.h"

namespace pruxa {

// One authored special level: the name and picture it is offered with and its difficulty.
struct CustomEventEntry {
  std::string Name;
  std::string Photo;  // picture path
  Difficulty eventDifficulty = Difficulty::Easy;
};
ENGINE_JSON(CustomEventEntry, Name, Photo, eventDifficulty)

// The authored challenges or fashion weeks, in offer order; their layouts come from the special-level lists.
class CustomEventEntryList : public engine::DataAsset {
  ENGINE_TYPE(CustomEventEntryList)
 public:
  static constexpr const char* kChallengePath = "Levels/ChallengeEntries";
  static constexpr const char* kFashionWeekPath = "Levels/FashionWeekEntries";

  std::vector<CustomEventEntry> Entries;

  // The list at `path`; empty, with an error naming the file, when it is missing or does not parse.
  static std::vector<CustomEventEntry> Read(const char* path);
};
ENGINE_JSON(CustomEventEntryList, Entries)

}  // namespace pruxa
