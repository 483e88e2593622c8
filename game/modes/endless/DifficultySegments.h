#pragma once
#include <vector>

#include "engine/assets/ResRef.h"
#include "engine/storage/JsonRecord.h"
#include "game/modes/endless/Difficulty.h"
#include "game/modes/endless/SerializedSegment.h"

namespace pruxa::endless {

// The segments the stream draws from at one difficulty.
struct DifficultySegments {
  Difficulty _difficulty = Difficulty::Easy;
  std::vector<engine::ResRef<SerializedSegment>> _segments;

  Difficulty GetDifficulty() const { return _difficulty; }
  // A segment drawn by a fresh generator of the league (its seed moves on by one); null for an empty list.
  SerializedSegment* GetRandomSegment() const;
};
ENGINE_JSON(DifficultySegments, _difficulty, _segments)

}  // namespace pruxa::endless
