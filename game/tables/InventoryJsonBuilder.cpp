/*
 * Builds the remote inventory JSON from the item and model sheets, and writes inventories back out
 * as CSV. On the way in, sheet rows are checked cell by cell and appended to one shared inventory,
 * which is serialized once both sheets have passed. On the way out, the JSON is parsed again and
 * laid out in the column order of the header constants, so a header and the loop that writes its
 * rows must change together.
 */
#include "game/tables/InventoryJsonBuilder.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonUtility.h"
#include "game/economy/InventoryDataSo.h"
#include "game/economy/RemoteInventory.h"
#include "game/tables/CSVReader.h"

namespace pruxa {

using engine::Result;

namespace {

// Gives "skinId_1 (default)" for 1 and "skinId_2" for 2; the text must equal the sheet's header
// exactly, or the skin is taken as not present.
std::string SkinColumn(int k) { return "skinId_" + std::to_string(k) + (k == 1 ? " (default)" : ""); }

Result<RemoteInventorySerializable> Parse(std::string_view json) {
  auto inventory = engine::JsonUtility::FromJson<RemoteInventorySerializable>(json);
  if (!inventory) return engine::Error{0, "inventory JSON: " + inventory.error().message};
  return *inventory;
}

template <class E>
std::string NumberAndName(E value) {
  // Fills two neighbouring cells, the number and then the name, as in the columns rareTypeId and
  // rareType.
  return std::to_string(static_cast<int>(value)) + "," + CSVReader::Cell(engine::EnumName(value));
}

}  // namespace

Result<std::string> InventoryJsonBuilder::CreateInventoryJson(std::string_view itemCsv, std::string_view modelCsv,
                                                             std::string_view itemTable, std::string_view modelTable) {
  RemoteInventorySerializable inventory;
  // Models are read first, so when both sheets have a bad row the model sheet's error is the one
  // returned.
  if (auto r = CreateModelJson(modelCsv, inventory, modelTable); !r) return r.error();
  if (auto r = CreateItemJson(itemCsv, inventory, itemTable); !r) return r.error();
  std::string json = engine::JsonUtility::ToJson(inventory);
  engine::Log::Info(json);
  return json;
}

Result<void> InventoryJsonBuilder::CreateModelJson(std::string_view modelCsv, RemoteInventorySerializable& inventory,
                                                   std::string_view modelTable) {
  for (const CSVReader::Row& row : CSVReader::Read(modelCsv)) {
    auto id = CSVReader::RequireInt(row, "modelId", modelTable);
    if (!id) return id.error();
    auto name = CSVReader::RequireText(row, "modelName", modelTable);
    if (!name) return name.error();
    // The model joins the list before its skins and pets are read, and the reference stays valid
    // because nothing else is added to modelList during this pass.
    RemoteModelSerializable& model = inventory.modelList.emplace_back(*name, static_cast<ModelId>(*id));
    for (int k = 1; k <= kSkinColumns; ++k) {
      // Gaps close up: with the first skin cell empty and the second filled, the second skin
      // becomes the first entry of skinList.
      if (auto skin = CSVReader::OptionalInt(row, SkinColumn(k)))
        model.skinList.push_back(static_cast<ItemId>(*skin));
      else
        engine::Log::Info("Skin not present: " + engine::EnumName(model.modelId) + " " + std::to_string(k));
    }
    // The first pet is read apart from the rest, so its absence is logged but does not stop the
    // search for further pets.
    if (auto pet = CSVReader::OptionalInt(row, "petId_1"))
      model.petList.push_back(static_cast<ItemId>(*pet));
    else
      engine::Log::Info("Pet not present: " + engine::EnumName(model.modelId) + " 1");
    // The loop ends at the first column the row does not have. An empty cell is still a column, so
    // it is passed over, but a sheet with petId_2 and petId_4 and no petId_3 yields nothing from
    // petId_4.
    for (int k = 2; row.Find("petId_" + std::to_string(k)); ++k)
      if (auto pet = CSVReader::OptionalInt(row, "petId_" + std::to_string(k)))
        model.petList.push_back(static_cast<ItemId>(*pet));
  }
  return {};
}

Result<void> InventoryJsonBuilder::CreateItemJson(std::string_view itemCsv, RemoteInventorySerializable& inventory,
                                                  std::string_view itemTable) {
  for (const CSVReader::Row& row : CSVReader::Read(itemCsv)) {
    auto id = CSVReader::RequireInt(row, "itemId", itemTable);
    if (!id) return id.error();
    auto name = CSVReader::RequireText(row, "itemName", itemTable);
    if (!name) return name.error();
    auto rare = CSVReader::RequireInt(row, "rareTypeId", itemTable);
    if (!rare) return rare.error();
    // The cost is required as text, so a cell holding a bare number is an error.
    auto cost = CSVReader::RequireText(row, "itemCost", itemTable);
    if (!cost) return cost.error();
    RemoteItemSerializable& item = inventory.itemList.emplace_back();
    item.itemId = static_cast<ItemId>(*id);
    item.itemName = *name;
    item.rareType = static_cast<RareType>(*rare);
    // A missing column or an empty cell leaves the default order. Any other content must be an
    // integer, so a mistyped order stops the build instead of being ignored.
    if (const CSVReader::Value* order = row.Find("itemOrderNum");
        order && !(std::holds_alternative<std::string>(*order) && std::get<std::string>(*order).empty())) {
      auto number = CSVReader::RequireInt(row, "itemOrderNum", itemTable);
      if (!number) return number.error();
      item.itemOrderNum = *number;
    }
    item.itemCost = Cost(*cost);
    for (int k = 1; k <= 2; ++k) {
      // Offers close up like skins: an item with just offerTypeId_2 filled has that offer first in
      // its list.
      if (auto offer = CSVReader::OptionalInt(row, "offerTypeId_" + std::to_string(k)))
        item.offerTypeList.push_back(static_cast<OfferType>(*offer));
      else
        engine::Log::Info("OfferType not present " + engine::EnumName(item.itemId) + " " + std::to_string(k));
    }
  }
  return {};
}

std::string InventoryJsonBuilder::ExportItemListCsv(const InventoryDataSo& inventoryData) {
  std::string csv = ITEM_LIST_HEADER;
  for (const ItemSo& item : inventoryData.ItemSoList)
    csv += CSVReader::Cell(engine::EnumName(item.itemId)) + "," + std::to_string(static_cast<int>(item.itemId)) +
           "," + CSVReader::Cell(engine::EnumName(item.itemType)) + "\n";
  return csv;
}

std::string InventoryJsonBuilder::ExportModelListCsv(const InventoryDataSo& inventoryData) {
  std::string csv = MODEL_LIST_HEADER;
  for (const ModelSo& model : inventoryData.ModelSoList)
    csv += CSVReader::Cell(engine::EnumName(model.modelId)) + "," + std::to_string(static_cast<int>(model.modelId)) +
           "\n";
  return csv;
}

Result<std::string> InventoryJsonBuilder::ExportItemJsonBaseCsv(std::string_view json) {
  auto inventory = Parse(json);
  if (!inventory) return inventory.error();
  std::string csv = ITEM_JSON_BASE_HEADER;
  for (const RemoteItemSerializable& item : inventory->itemList) {
    // The two commas after the id leave itemType empty. A missing offer is written as a single
    // comma, which makes two empty cells, so the row keeps the 11 columns of its header.
    const auto& offers = item.offerTypeList;
    // An item sold through no offer is valid: its offer cells stay empty.
    csv += std::to_string(static_cast<int>(item.itemId)) + ",," + CSVReader::Cell(engine::EnumName(item.itemId)) +
           "," + (offers.empty() ? std::string(",") : NumberAndName(offers[0])) + "," +
           (offers.size() == 2 ? NumberAndName(offers[1]) : std::string(",")) + "," + NumberAndName(item.rareType) +
           "," + CSVReader::Cell(item.itemCost.cost) + "," + CSVReader::Cell(item.itemName) + "\n";
  }
  return csv;
}

Result<std::string> InventoryJsonBuilder::ExportModelJsonBaseCsv(std::string_view json) {
  auto inventory = Parse(json);
  if (!inventory) return inventory.error();
  std::string csv = MODEL_JSON_BASE_HEADER;
  for (const RemoteModelSerializable& model : inventory->modelList) {
    std::string skins;
    // Each skin brings its own leading comma. Together with the comma written after the model's
    // name, that leaves the modelCost cell empty before the first skin.
    for (ItemId skin : model.skinList) skins += "," + NumberAndName(skin);
    csv += std::to_string(static_cast<int>(model.modelId)) + "," + CSVReader::Cell(engine::EnumName(model.modelId)) +
           "," + CSVReader::Cell(model.modelName) + "," + skins + ",,,\n";
  }
  return csv;
}

}  // namespace pruxa
