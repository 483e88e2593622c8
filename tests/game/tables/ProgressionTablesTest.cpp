/*
 * Turns level sheets into the progression document and back, and checks the errors for bad cells.
 * The level sheet and the item sheet go in together and give one document, from which each sheet
 * can be exported on its own. Building from the exported sheets must give the same document again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/JsonUtility.h"
#include "game/core/ProgressionRecords.h"
#include "game/tables/ProgressionLevelsJsonBuilder.h"

using namespace pruxa;

namespace {

using B = ProgressionLevelsJsonBuilder;

// Serves as input and also as the exact text expected from the export, so its column order and
// final line break matter.
constexpr const char* kLevels =
    "level,levelCompletedCount,crownCount,gemCost,levelCrownCount\n0,3,10,500,10\n1,4,15,750,15\n";

// Model 3 appears in the first and third rows with model 5 between them. Its two rows still form
// one group, placed first because model 3 was met first.
TEST(ProgressionTablesTest, ItemLevelsGroupByModelInFirstRowOrder) {
  const std::string itemLevels =
      "modelId,modelName,level,itemId,itemName\n3,Bob,1,5,Bob\n5,Swan,2,2,Swan\n3,Bob,4,1011,BobLover\n";
  auto json = B::CreateProgressionLevelsJson(kLevels, itemLevels);
  ASSERT_TRUE(json) << json.error().message;
  EXPECT_EQ(*json,
            R"({"levels":[{"level":0,"levelCompleteCount":3,"crownCount":10,"gemCost":500,"levelCrownCount":10},)"
            R"({"level":1,"levelCompleteCount":4,"crownCount":15,"gemCost":750,"levelCrownCount":15}],)"
            R"("itemLevels":[{"modelId":3,"itemLevels":[{"level":1,"ItemId":5},{"level":4,"ItemId":1011}]},)"
            R"({"modelId":5,"itemLevels":[{"level":2,"ItemId":2}]}]})");

  // Exported and read back, the sheets give the same document.
  auto levels = B::ExportProgressionLevelsCsvFromJson(*json);
  auto items = B::ExportProgressionItemLevelsCsvFromJson(*json);
  ASSERT_TRUE(levels && items);
  EXPECT_EQ(*levels, kLevels);
  // The rows come out grouped by model, so this text differs from the input although it builds the
  // same document. The document holds no names; the export gets Bob and BobLover from the ids.
  EXPECT_EQ(*items, "modelId,modelName,level,itemId,itemName\n3,Bob,1,5,Bob\n3,Bob,4,1011,BobLover\n5,Swan,2,2,Swan\n");
  auto again = B::CreateProgressionLevelsJson(*levels, *items);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *json);
}

TEST(ProgressionTablesTest, ABadCellStopsTheConversionNamingSheetAndLine) {
  const struct {
    const char* name;
    std::string levels, itemLevels, error;
  } cases[] = {
      {"text where a number is due", std::string(kLevels) + "2,5,20,lots,20\n", "modelId,level,itemId\n",
       "levels.csv:4: column \"gemCost\" must hold an integer, found \"lots\""},
      {"a float where an integer is due", "level,levelCompletedCount,crownCount,gemCost,levelCrownCount\n0,3,10.5,1,1\n",
       "modelId,level,itemId\n", "levels.csv:2: column \"crownCount\" must hold an integer, found \"10.5\""},
      {"a missing column", "level,crownCount,gemCost,levelCrownCount\n0,10,500,10\n", "modelId,level,itemId\n",
       "levels.csv:2: missing column \"levelCompletedCount\""},
      {"an item row without its item", kLevels, "modelId,level,itemId\n3,1,5\n\n3,2\n",
       "items.csv:4: missing column \"itemId\""},
  };
  for (const auto& c : cases) {
    auto json = B::CreateProgressionLevelsJson(c.levels, c.itemLevels, "levels.csv", "items.csv");
    ASSERT_FALSE(json) << c.name;
    EXPECT_EQ(json.error().message, c.error) << c.name;
  }
  // Text that is not JSON gives a failed result, not an empty sheet.
  EXPECT_FALSE(B::ExportProgressionLevelsCsvFromJson("not json"));
}

}  // namespace
