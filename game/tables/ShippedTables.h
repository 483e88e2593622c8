#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.h"

namespace pruxa {

// The designers' sheets kept in the repository and the shipped documents built from them; paths are relative to
// the repository root.
class ShippedTables {
 public:
  static constexpr const char* kItems = "tables/Inventory/Items.csv";
  static constexpr const char* kModels = "tables/Inventory/Models.csv";
  static constexpr const char* kInventoryJson = "assets/RemoteInventory/default_legacy.json";
  static constexpr const char* kLevels = "tables/Progression/ProgressionLevels.csv";
  static constexpr const char* kItemLevels = "tables/Progression/ProgressionItemLevels.csv";
  static constexpr const char* kProgressionJson = "assets/Progression/ProgressionLevels.json";
  // Built from the shop's own section table rather than a sheet.
  static constexpr const char* kShopSectionsJson = "assets/page_section_default_configs.json";
  static constexpr const char* kLooks = "tables/Wardrobe/Looks.csv";
  // The per-item colour table the wardrobe's materials take their colours from (optional).
  static constexpr const char* kItemColors = "assets/Sprites/ItemColors.json";

  // A whole file; the error names the file.
  static engine::Result<std::string> ReadText(const std::string& file);
  // The catalogue, resp. the progression table, from the sheets under `root`; an error names file and line.
  static engine::Result<std::string> BuildInventory(const std::string& root);
  static engine::Result<std::string> BuildProgression(const std::string& root);
  // The wardrobe's records and their palette (paths under `root`), from the catalogue, the looks and the colours.
  static engine::Result<std::vector<std::pair<std::string, std::string>>> BuildWardrobe(const std::string& root);
  // A document laid out one value per line (keys in their order), so a changed cell is a one-line diff.
  static std::string Layout(std::string_view json);
  // Both texts are JSON documents with the same content (layout and number spelling aside).
  static bool SameJson(std::string_view a, std::string_view b);
};

}  // namespace pruxa
