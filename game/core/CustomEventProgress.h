#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "game/core/LevelRecords.h"

namespace pruxa {

ENGINE_ENUM(CustomEventState, int, NotStarted = 0, Completed = 1, Failed = 2);
ENGINE_ENUM(Difficulty, int, Bonus = 0, Easy = 1, Moderate = 2, Expert = 3);

// One special level as authored: its layout comes from the special-level lists at start-up.
struct CustomEventSo {
  virtual ~CustomEventSo() = default;
  SerializedLevel LevelData;
  std::string Name;
  std::string Photo;  // picture path
  Difficulty eventDifficulty = Difficulty::Easy;
};

struct CustomEventListSo {
  std::vector<std::shared_ptr<CustomEventSo>> List;
};

// The progress record of one special level.
class CustomEventProgress {
 public:
  virtual ~CustomEventProgress() = default;
  int UnlockLevel = 0;
  CustomEventState State = CustomEventState::NotStarted;
  SerializedLevel LevelData;
  std::string Name;
  std::string Photo;
  Difficulty _Difficulty = Difficulty::Easy;
};
ENGINE_JSON(CustomEventProgress, UnlockLevel, State, LevelData, Name, Photo, _Difficulty)

// The saved progress document; only each position's State is read back.
struct CustomEventProgressList {
  std::vector<CustomEventProgress> List;
};
ENGINE_JSON(CustomEventProgressList, List)

}  // namespace pruxa
