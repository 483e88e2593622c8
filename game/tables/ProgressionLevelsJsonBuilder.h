#pragma once
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace pruxa {

// Converts the model-progression sheets (model levels, item unlock levels) to the progression-levels JSON and
// back; build-time only. `*Table` arguments name the sheets in error messages.
class ProgressionLevelsJsonBuilder {
 public:
  static constexpr const char* HEADER_PROGRESSION_LEVELS =
      "level,levelCompletedCount,crownCount,gemCost,levelCrownCount\n";
  static constexpr const char* HEADER_PROGRESSION_ITEM_LEVELS_CSV = "modelId,modelName,level,itemId,itemName\n";

  // Compact JSON; an error names the sheet and line of the first bad row.
  static engine::Result<std::string> CreateProgressionLevelsJson(std::string_view progressionLevelsCsv,
                                                                 std::string_view progressionItemLevelsCsv,
                                                                 std::string_view levelsTable = "levels",
                                                                 std::string_view itemLevelsTable = "item levels");
  static engine::Result<std::string> ExportProgressionLevelsCsvFromJson(std::string_view json);
  static engine::Result<std::string> ExportProgressionItemLevelsCsvFromJson(std::string_view json);
};

}  // namespace pruxa
