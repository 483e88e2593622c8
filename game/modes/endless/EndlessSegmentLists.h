#pragma once
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonRecord.h"
#include "game/modes/endless/DifficultySegments.h"
#include "game/modes/endless/SerializedSegment.h"

namespace pruxa::endless {

// The shipped segment table of the endless run: its start segments and one list per difficulty.
class EndlessSegmentLists : public engine::DataAsset {
  ENGINE_TYPE(EndlessSegmentLists)
 public:
  std::vector<engine::ResRef<SerializedSegment>> StartingSegments;
  std::vector<DifficultySegments> Segments;
};
ENGINE_JSON(EndlessSegmentLists, StartingSegments, Segments)

}  // namespace pruxa::endless
