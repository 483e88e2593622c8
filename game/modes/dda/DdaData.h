#pragma once
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/storage/JsonUtility.h"

namespace pruxa {

ENGINE_ENUM(DdaType, int, HeelCollectRatio = 1, FailCount = 2);

// One candidate level order: chosen when the measure is below its limiter.
struct DdaSegment {
  std::string id;
  float segmentLimiter = 0;
  std::vector<int> levelList;  // 1-based shipped level numbers, in play order
};
ENGINE_JSON(DdaSegment, id, segmentLimiter, levelList)

// The difficulty adjustment's configuration.
struct DdaData {
  bool systemEnable = false;
  int startLevel = 0;  // 1-based level number from which the decision is taken
  DdaType type = DdaType::HeelCollectRatio;
  std::vector<DdaSegment> segmentList;  // in priority order

  // A sample configuration, switched off.
  static DdaData GenerateData();
};
ENGINE_JSON(DdaData, systemEnable, startLevel, type, segmentList)

}  // namespace pruxa
