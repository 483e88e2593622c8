#pragma once
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/LevelRecords.h"

namespace pruxa::endless {

// One pre-built runway piece of the endless run: pooled objects placed relative to its start, and where the
// next piece starts.
class SerializedSegment : public engine::DataAsset {
  ENGINE_TYPE(SerializedSegment)
 public:
  std::vector<ObjectSerializable> Objects;
  engine::Vector3 EndOffset;
};
ENGINE_JSON(SerializedSegment, Objects, EndOffset)

}  // namespace pruxa::endless
