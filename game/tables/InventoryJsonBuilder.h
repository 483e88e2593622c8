#pragma once
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace pruxa {

class InventoryDataSo;
struct RemoteInventorySerializable;

// Converts the catalogue sheets (items, models) to the remote inventory JSON and back, and lists the editor
// inventory's definitions; build-time only. `*Table` arguments name the sheets in error messages.
class InventoryJsonBuilder {
 public:
  static constexpr const char* ITEM_LIST_HEADER = "itemEnum,itemId,itemType\n";
  static constexpr const char* MODEL_LIST_HEADER = "modelEnum,modelId\n";
  static constexpr const char* ITEM_JSON_BASE_HEADER =
      "itemId,itemType,itemEnum,offerTypeId_1,offerType_1,offerTypeId_2,offerType_2,rareTypeId,rareType,itemCost,"
      "itemName\n";
  static constexpr const char* MODEL_JSON_BASE_HEADER =
      "modelId,modelEnum,modelName,modelCost,skinId_1 (default),skin_1 (default),skinId_2,skin_2,skinId_3,skin_3,"
      "skinId_4,skin_4,skinId_5,skin_5,skinId_6,skin_6,skinId_7,skin_7,petId_1,pet_1\n";
  static constexpr int kSkinColumns = 7;

  // Compact JSON, also written to the log; an error names the sheet and line of the first bad row.
  static engine::Result<std::string> CreateInventoryJson(std::string_view itemCsv, std::string_view modelCsv,
                                                         std::string_view itemTable = "items",
                                                         std::string_view modelTable = "models");
  // Pets: "petId_1", then "petId_2", "petId_3"... for as long as the sheet has the column, so a model sheet can
  // carry a model's whole pet list; an empty cell there is skipped.
  static engine::Result<void> CreateModelJson(std::string_view modelCsv, RemoteInventorySerializable& inventory,
                                              std::string_view modelTable = "models");
  static engine::Result<void> CreateItemJson(std::string_view itemCsv, RemoteInventorySerializable& inventory,
                                             std::string_view itemTable = "items");

  static std::string ExportItemListCsv(const InventoryDataSo& inventoryData);
  static std::string ExportModelListCsv(const InventoryDataSo& inventoryData);
  // The base sheets: item type and model cost are left empty, pets and shop order are not written.
  static engine::Result<std::string> ExportItemJsonBaseCsv(std::string_view json);
  static engine::Result<std::string> ExportModelJsonBaseCsv(std::string_view json);
};

}  // namespace pruxa
