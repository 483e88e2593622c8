/*
 * Connects the sheets on disk to the JSON builders. The Build methods join the root with fixed
 * paths, read the files, stop at the first required one that fails, and hand the texts on. Layout
 * and SameJson work on finished JSON text and touch no files.
 */
#include "game/tables/ShippedTables.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "game/tables/InventoryJsonBuilder.h"
#include "game/tables/ProgressionLevelsJsonBuilder.h"
#include "game/tables/WardrobeJsonBuilder.h"

namespace pruxa {

using engine::Result;

namespace {

// An empty root leaves the path relative, without a leading slash.
std::string Join(const std::string& root, const char* path) { return root.empty() ? path : root + "/" + path; }

}  // namespace

Result<std::string> ShippedTables::ReadText(const std::string& file) {
  std::string text;
  if (!engine::Resources::ReadFile(file, text)) return engine::Error{0, file + ": cannot be read"};
  return text;
}

Result<std::string> ShippedTables::BuildInventory(const std::string& root) {
  const std::string items = Join(root, kItems), models = Join(root, kModels);
  auto itemCsv = ReadText(items);
  if (!itemCsv) return itemCsv.error();
  auto modelCsv = ReadText(models);
  if (!modelCsv) return modelCsv.error();
  // The file paths double as table names, so an error about a row shows the path that was read.
  return InventoryJsonBuilder::CreateInventoryJson(*itemCsv, *modelCsv, items, models);
}

Result<std::string> ShippedTables::BuildProgression(const std::string& root) {
  const std::string levels = Join(root, kLevels), itemLevels = Join(root, kItemLevels);
  auto levelCsv = ReadText(levels);
  if (!levelCsv) return levelCsv.error();
  auto itemLevelCsv = ReadText(itemLevels);
  if (!itemLevelCsv) return itemLevelCsv.error();
  return ProgressionLevelsJsonBuilder::CreateProgressionLevelsJson(*levelCsv, *itemLevelCsv, levels, itemLevels);
}

Result<std::vector<std::pair<std::string, std::string>>> ShippedTables::BuildWardrobe(const std::string& root) {
  const std::string items = Join(root, kItems), looks = Join(root, kLooks);
  auto itemCsv = ReadText(items);
  if (!itemCsv) return itemCsv.error();
  auto lookCsv = ReadText(looks);
  if (!lookCsv) return lookCsv.error();
  std::string colors;
  // The result is not checked, because Build takes empty text as having no colour table and
  // derives colours from item ids.
  engine::Resources::ReadFile(Join(root, kItemColors), colors);  // absent until the colour table ships
  return WardrobeJsonBuilder::Build(*itemCsv, *lookCsv, colors, items, looks);
}

std::string ShippedTables::Layout(std::string_view json) {
  // The ordered type keeps the keys as written. Parsing without exceptions lets text that is not
  // JSON come back unchanged.
  const auto doc = nlohmann::ordered_json::parse(json, nullptr, false);
  return doc.is_discarded() ? std::string(json) : doc.dump(1) + "\n";
}

bool ShippedTables::SameJson(std::string_view a, std::string_view b) {
  // The plain json type ignores key order, and 1 equals 1.0. Two texts that fail to parse are
  // never the same, even if identical.
  const auto left = nlohmann::json::parse(a, nullptr, false), right = nlohmann::json::parse(b, nullptr, false);
  return !left.is_discarded() && !right.is_discarded() && left == right;
}

}  // namespace pruxa
