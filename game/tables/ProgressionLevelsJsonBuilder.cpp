/*
 * Builds the progression JSON from two sheets, one of model levels and one of item unlock levels,
 * and writes either sheet back from that JSON. The level rows are copied one to one, while the
 * item rows are grouped by model on the way in and flattened again on the way out. The first cell
 * that is missing or not an integer ends the build with an error, and no partial JSON is returned.
 */
#include "game/tables/ProgressionLevelsJsonBuilder.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/storage/JsonUtility.h"
#include "game/core/ProgressionRecords.h"
#include "game/tables/CSVReader.h"

namespace pruxa {

using engine::Result;

namespace {

Result<CharacterProgressionLevelList> Parse(std::string_view json) {
  auto list = engine::JsonUtility::FromJson<CharacterProgressionLevelList>(json);
  if (!list) return engine::Error{0, "progression JSON: " + list.error().message};
  return *list;
}

}  // namespace

Result<std::string> ProgressionLevelsJsonBuilder::CreateProgressionLevelsJson(std::string_view progressionLevelsCsv,
                                                                             std::string_view progressionItemLevelsCsv,
                                                                             std::string_view levelsTable,
                                                                             std::string_view itemLevelsTable) {
  CharacterProgressionLevelList list;
  for (const CSVReader::Row& row : CSVReader::Read(progressionLevelsCsv)) {
    CharacterProgressionSerializable level;
    // Pairing column names with field addresses lets the five columns share one read and one error
    // path. The pairing is by name, so the column order in the sheet does not matter. The column
    // levelCompletedCount fills the field levelCompleteCount, so the two spellings must not be
    // unified on one side alone.
    for (auto [column, field] : {std::pair{"crownCount", &level.crownCount}, {"gemCost", &level.gemCost},
                                 {"levelCompletedCount", &level.levelCompleteCount}, {"level", &level.level},
                                 {"levelCrownCount", &level.levelCrownCount}}) {
      auto value = CSVReader::RequireInt(row, column, levelsTable);
      if (!value) return value.error();
      *field = *value;
    }
    list.levels.push_back(level);
  }
  for (const CSVReader::Row& row : CSVReader::Read(progressionItemLevelsCsv)) {
    auto model = CSVReader::RequireInt(row, "modelId", itemLevelsTable);
    if (!model) return model.error();
    auto item = CSVReader::RequireInt(row, "itemId", itemLevelsTable);
    if (!item) return item.error();
    auto level = CSVReader::RequireInt(row, "level", itemLevelsTable);
    if (!level) return level.error();
    const auto id = static_cast<ModelId>(*model);
    // Rows of one model need not stand together: models 1, 2, 1 give two groups, in order of first
    // appearance, and the third row joins the first group.
    auto it = std::find_if(list.itemLevels.begin(), list.itemLevels.end(),
                           [id](const ModelProgressionDictionary& d) { return d.modelId == id; });
    // The iterator is taken from insert, since growing the vector may invalidate the old one.
    if (it == list.itemLevels.end()) it = list.itemLevels.insert(list.itemLevels.end(), {id, {}});
    it->itemLevels.push_back({*level, static_cast<ItemId>(*item)});
  }
  return engine::JsonUtility::ToJson(list);
}

Result<std::string> ProgressionLevelsJsonBuilder::ExportProgressionLevelsCsvFromJson(std::string_view json) {
  auto list = Parse(json);
  if (!list) return list.error();
  std::string csv = HEADER_PROGRESSION_LEVELS;
  // The order here follows the header constant, not the order in which the build reads the fields.
  for (const CharacterProgressionSerializable& l : list->levels)
    csv += std::to_string(l.level) + "," + std::to_string(l.levelCompleteCount) + "," + std::to_string(l.crownCount) +
           "," + std::to_string(l.gemCost) + "," + std::to_string(l.levelCrownCount) + "\n";
  return csv;
}

Result<std::string> ProgressionLevelsJsonBuilder::ExportProgressionItemLevelsCsvFromJson(std::string_view json) {
  auto list = Parse(json);
  if (!list) return list.error();
  std::string csv = HEADER_PROGRESSION_ITEM_LEVELS_CSV;
  // The model's id and name are repeated on each of its item rows; a model without items leaves no
  // row.
  for (const ModelProgressionDictionary& model : list->itemLevels)
    for (const CharacterProgressionItemSerializable& item : model.itemLevels)
      csv += std::to_string(static_cast<int>(model.modelId)) + "," + engine::EnumName(model.modelId) + "," +
             std::to_string(item.level) + "," + std::to_string(static_cast<int>(item.itemId)) + "," +
             engine::EnumName(item.itemId) + "\n";
  return csv;
}

}  // namespace pruxa
