/*
 * Takes the inventory through its conversions: sheets to a JSON document, the document back to
 * base sheets, and editor definitions to plain lists. The tests compare whole strings, so column
 * order, quoting and field order are all part of what is held fixed. A headless world supplies the
 * log where a test checks the messages about absent cells. One shared catalogue feeds the export
 * test and the round trip.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/JsonUtility.h"
#include "game/economy/InventoryDataSo.h"
#include "game/economy/RemoteInventory.h"
#include "game/tables/InventoryJsonBuilder.h"
#include "tests/support/HeadlessWorld.h"

using namespace pruxa;

namespace {

using B = InventoryJsonBuilder;
using engine::LogLevel;

// Parses a document for the round trip. On failure it records a test failure and returns an empty
// inventory, so the caller can go on without dereferencing a missing result.
RemoteInventorySerializable Read(const std::string& json) {
  auto inventory = engine::JsonUtility::FromJson<RemoteInventorySerializable>(json);
  EXPECT_TRUE(inventory);
  return inventory ? *inventory : RemoteInventorySerializable{};
}

TEST(InventoryTablesTest, ModelRowsLogAbsentSkinsAndPetAndKeepThePresentOnes) {
  engine::test::HeadlessWorld hw;
  RemoteInventorySerializable inventory;
  // The first skin column is headed "skinId_1 (default)" and must still be taken as skin 1. The
  // builder adds its rows to the inventory passed in.
  ASSERT_TRUE(B::CreateModelJson("modelId,modelName,skinId_1 (default),skinId_2\n5,Swan,2,1017\n", inventory));
  ASSERT_EQ(inventory.modelList.size(), 1u);
  const RemoteModelSerializable& swan = inventory.modelList[0];
  EXPECT_EQ(swan.modelId, ModelId::Swan);
  EXPECT_EQ(swan.modelName, "Swan");
  EXPECT_EQ(swan.skinList, (std::vector<ItemId>{ItemId::Swan, ItemId::SwanTale}));
  EXPECT_TRUE(swan.petList.empty());
  // Skins 1 and 2 are filled, so 3 to 7 are reported, whether a column is blank or not there at
  // all. The exact count of 5 rules out a message for a present skin.
  for (int k = 3; k <= 7; ++k) hw.ExpectLog(LogLevel::Info, "Skin not present: Swan " + std::to_string(k));
  EXPECT_EQ(hw.log().Count(LogLevel::Info, "Skin not present"), 5);
  hw.ExpectLog(LogLevel::Info, "Pet not present: Swan 1");
}

TEST(InventoryTablesTest, FurtherPetColumnsCarryAModelsWholePetList) {
  engine::test::HeadlessWorld hw;
  RemoteInventorySerializable inventory;
  ASSERT_TRUE(B::CreateModelJson("modelId,modelName,petId_1,pet_1,petId_2,pet_2,petId_3\n1,Medusa,501,a,,,503\n",
                                 inventory));
  // The blank petId_2 is skipped and does not end the list, so 503 from the third column still
  // follows 501.
  EXPECT_EQ(inventory.modelList.at(0).petList, (std::vector<ItemId>{static_cast<ItemId>(501), static_cast<ItemId>(503)}));
}

TEST(InventoryTablesTest, ItemRowsReadCostRarityOffersAndOrder) {
  engine::test::HeadlessWorld hw;
  // A blank offer cell and the offer 0 are different things: the first row has 3 and a blank and
  // gives [3], while the second has 0 and 3 and gives [0,3]. The blank order number becomes 0, and
  // the blank name is accepted as empty text.
  auto json = B::CreateInventoryJson(
      "itemId,itemName,rareTypeId,itemCost,offerTypeId_1,offerTypeId_2,itemOrderNum\n"
      "118,Medusa,1,gem_1500,3,,7\n1002,,2,ad_3,0,3,\n",
      "modelId,modelName\n");
  ASSERT_TRUE(json) << json.error().message;
  EXPECT_EQ(*json,
            R"({"modelList":[],"itemList":[)"
            R"({"itemId":118,"itemName":"Medusa","offerTypeList":[3],"rareType":1,"itemCost":{"cost":"gem_1500"},"itemOrderNum":7},)"
            R"({"itemId":1002,"itemName":"","offerTypeList":[0,3],"rareType":2,"itemCost":{"cost":"ad_3"},"itemOrderNum":0}]})");
  hw.ExpectLog(LogLevel::Info, "OfferType not present Medusa 2");
  hw.ExpectLog(LogLevel::Info, *json);  // the built document goes to the log too
}

TEST(InventoryTablesTest, RequiredCellsOfTheWrongKindStopTheConversion) {
  engine::test::HeadlessWorld hw;
  // Each case has one bad cell, and the error must name its sheet and line. In the last case the
  // item sheet has a header and no rows, so the error can come only from the models.
  const struct {
    std::string items, models, error;
  } cases[] = {
      {"itemId,itemName,rareTypeId,itemCost\n1,Rose,1,gem_1\n2,3,1,gem_1\n", "modelId,modelName\n",
       "items.csv:3: column \"itemName\" must hold text, found the number 3"},
      {"itemId,itemName,rareTypeId\n1,Rose,1\n", "modelId,modelName\n", "items.csv:2: missing column \"itemCost\""},
      {"itemId,itemName,rareTypeId,itemCost,itemOrderNum\n1,Rose,1,gem_1,first\n", "modelId,modelName\n",
       "items.csv:2: column \"itemOrderNum\" must hold an integer, found \"first\""},
      {"itemId\n", "modelId,modelName\nSwan,Swan\n", "models.csv:2: column \"modelId\" must hold an integer, found \"Swan\""},
  };
  for (const auto& c : cases) {
    // The two sheet names are passed in for use as prefixes in the error messages; the contents
    // come from the strings.
    auto json = B::CreateInventoryJson(c.items, c.models, "items.csv", "models.csv");
    ASSERT_FALSE(json) << c.error;
    EXPECT_EQ(json.error().message, c.error);
  }
}

// The three items have one, no and two offers, and an item name and a model name contain commas,
// which covers the padding and the quoting of the exported sheets.
constexpr const char* kCatalogue =
    R"({"modelList":[{"modelId":5,"modelName":"Swan, the first","skinList":[2,1017],"petList":[501]}],)"
    R"("itemList":[{"itemId":2,"itemName":"Rose, red","offerTypeList":[3],"rareType":1,"itemCost":{"cost":"gem_500"},"itemOrderNum":4},)"
    R"({"itemId":1017,"itemName":"Tale","offerTypeList":[],"rareType":2,"itemCost":{"cost":"ad_3"},"itemOrderNum":5},)"
    R"({"itemId":1018,"itemName":"Major","offerTypeList":[0,3],"rareType":3,"itemCost":{"cost":"gem_900"},"itemOrderNum":6}]})";

// The base sheets as specified: one offer gives two empty offer cells, no offer four (rather than an abort);
// pets, item type, model cost and shop order are not written.
TEST(InventoryTablesTest, BaseSheetsExportTheCatalogue) {
  auto items = B::ExportItemJsonBaseCsv(kCatalogue);
  auto models = B::ExportModelJsonBaseCsv(kCatalogue);
  ASSERT_TRUE(items) << items.error().message;
  ASSERT_TRUE(models) << models.error().message;
  // An offer takes two cells, its number and its name, and two offers fit: item 2 writes "3,MODEL"
  // and two blanks. The third column is the name of the id, here Swan, and is independent of the
  // item's own name, "Rose, red", at the end.
  EXPECT_EQ(*items, std::string(B::ITEM_JSON_BASE_HEADER) +
                        "2,,Swan,3,MODEL,,,1,CUTE,gem_500,\"Rose, red\"\n"
                        "1017,,SwanTale,,,,,2,STAR,ad_3,Tale\n"
                        "1018,,SwanMajor,0,CUSTOMIZATION,3,MODEL,3,QUEEN,gem_900,Major\n");
  // Skins are written as pairs of id and name, 2,Swan and 1017,SwanTale, with blanks for the
  // unused places. Pet 501 appears nowhere.
  EXPECT_EQ(*models, std::string(B::MODEL_JSON_BASE_HEADER) + "5,Swan,\"Swan, the first\",,2,Swan,1017,SwanTale,,,\n");
}

// Read back, the base sheets keep names with commas and items without offers; pets and order are lost.
TEST(InventoryTablesTest, BaseSheetsReadBackLosingOnlyPetsAndOrder) {
  engine::test::HeadlessWorld hw;
  auto items = B::ExportItemJsonBaseCsv(kCatalogue);
  auto models = B::ExportModelJsonBaseCsv(kCatalogue);
  ASSERT_TRUE(items && models);
  auto json = B::CreateInventoryJson(*items, *models);
  ASSERT_TRUE(json) << json.error().message;
  // The expected document is the catalogue with just the lost fields cleared. Both sides are
  // compared as serialized text, so any further loss in the round trip makes the test fail.
  RemoteInventorySerializable expected = Read(kCatalogue);
  for (auto& m : expected.modelList) m.petList.clear();
  for (auto& i : expected.itemList) i.itemOrderNum = 0;
  EXPECT_EQ(*json, engine::JsonUtility::ToJson(expected));
  EXPECT_EQ(Read(*json).itemList.at(0).itemName, "Rose, red");
  EXPECT_EQ(Read(*json).modelList.at(0).modelName, "Swan, the first");
}

TEST(InventoryTablesTest, EditorInventoryListsItsDefinitions) {
  InventoryDataSo data;
  data.ItemSoList.resize(2);
  data.ItemSoList[0].itemId = ItemId::Medusa;
  data.ItemSoList[0].itemType = ItemType::SKIN;
  data.ItemSoList[1].itemId = static_cast<ItemId>(501);
  data.ItemSoList[1].itemType = ItemType::PET;
  data.ModelSoList.resize(1);
  data.ModelSoList[0].modelId = ModelId::Medusa;
  // The name for 501 is looked up through EnumName instead of being written out, so the test holds
  // whatever that id is called.
  EXPECT_EQ(B::ExportItemListCsv(data), std::string("itemEnum,itemId,itemType\nMedusa,118,SKIN\n") +
                                            engine::EnumName(static_cast<ItemId>(501)) + ",501,PET\n");
  EXPECT_EQ(B::ExportModelListCsv(data), "modelEnum,modelId\nMedusa,1\n");
}

}  // namespace
