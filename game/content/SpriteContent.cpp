/*
 * Turns the sprite table and the item catalogue into entries of one sprite atlas, so that sprites
 * can be loaded by name. Table rows keep their drawing with palette colours swapped in, while
 * items and models share a few drawings that are recoloured from a colour file keyed by item id.
 * LoadSprite triggers the registration itself, so callers need no set-up call. ItemColor reads the
 * same colour file and also works on its own.
 */
#include "game/content/SpriteContent.h"

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "game/content/InterfacePalette.h"
#include "game/content/SpriteTable.h"
#include "game/economy/InventoryDataSo.h"

namespace pruxa {

namespace {

// Neutral grey for an item id without a colour and for a model without a matching skin.
const engine::Color kNoColor(0.5f, 0.5f, 0.5f, 1);

// Accepts exactly seven characters, so short forms and alpha digits are refused, and leaves the
// output untouched on failure. "#FF8000" gives 1, about 0.5 and 0, with alpha 1.
bool ParseHex(const std::string& text, engine::Color& out) {
  unsigned r = 0, g = 0, b = 0;
  if (text.size() != 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%2x%2x%2x", &r, &g, &b) != 3) return false;
  out = engine::Color(static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1);
  return true;
}

std::string Hex(engine::Color c) {
  const engine::Color32 p(c);
  // Room for the hash sign, six digits and the closing zero. Alpha is dropped.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", p.r, p.g, p.b);
  return text;
}

// The item colours by item id, read once per assets folder.
const std::unordered_map<int, engine::Color>& Colors() {
  static std::string root;
  static std::unordered_map<int, engine::Color> colors;
  // The cache is tied to the assets folder, and a change of folder clears and refills the same
  // map. An empty map does not count as cached, so a failed read is tried and logged again on the
  // next call.
  if (root == engine::Resources::Root() && !colors.empty()) return colors;
  root = engine::Resources::Root();
  colors.clear();
  const SpriteTable* table = engine::Resources::Load<SpriteTable>(SpritePaths::kTable);
  std::string text;
  const std::string file = root + "/" + (table ? table->ItemColors : std::string("Sprites/ItemColors")) + ".json";
  if (!engine::Resources::ReadFile(file, text)) {
    engine::Log::Error("No item colours: " + file + " does not read");
    return colors;
  }
  // Exceptions are switched off, so malformed text yields a value that is not an object and ends
  // in the same error as a wrong top level.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    engine::Log::Error("Item colours " + file + " are no JSON object");
    return colors;
  }
  for (const auto& [id, value] : doc.items()) {
    engine::Color c;
    if (value.is_string() && ParseHex(value.get<std::string>(), c)) colors[std::stoi(id)] = c;
    else engine::Log::Error("Item colour of " + id + " in " + file + " is no #RRGGBB");
  }
  return colors;
}

engine::SpriteAtlas::Entry Tinted(std::string name, std::string file, float size, const SpriteTable& table, engine::Color c) {
  // The drawing has two marked colours: one becomes the item's colour, the other the same colour
  // at 68 percent. Red 1 and green 0.5 become 0.68 and 0.34 in the shade.
  const engine::Color shade(c.r * 0.68f, c.g * 0.68f, c.b * 0.68f, 1);
  return {std::move(name), std::move(file), {size, size}, {{table.TintColor, Hex(c)}, {table.ShadeColor, Hex(shade)}}};
}

}  // namespace

void RegisterSpriteContent() {
  static bool registered = false;
  if (registered) return;
  engine::Resources::RegisterDataType<SpriteTable>();
  engine::Resources::RegisterDataType<InventoryDataSo>();
  const SpriteTable* table = engine::Resources::Load<SpriteTable>(SpritePaths::kTable);
  if (!table) return;  // the load said why
  // Set only once the table has loaded, so a call that fails above leaves the way open for a later
  // attempt.
  registered = true;
  // The palette's colours as the drawings spell them, swapped where the palette shows them otherwise.
  std::vector<std::pair<std::string, std::string>> palette;
  engine::Resources::RegisterDataType<InterfacePalette>();
  if (const auto* colors = engine::Resources::Load<InterfacePalette>(InterfacePalette::kPath))
    for (const InterfaceColor& c : colors->Colors)
      if (!c.Drawn.empty() && c.Drawn != c.Color) palette.emplace_back(c.Drawn, c.Color);
  std::vector<engine::SpriteAtlas::Entry> entries;
  for (const SpriteTableRow& row : table->Sprites) entries.push_back({row.Name, row.File, {row.Width, row.Height}, palette});
  if (const InventoryDataSo* catalogue = engine::Resources::Load<InventoryDataSo>(InventoryDataSo::kPath)) {
    // Returns the first row for the type, as a pointer into the loaded table, or null if there is
    // none.
    auto silhouette = [&](ItemType type) -> const std::string* {
      for (const ItemPictureRow& row : table->ItemPictures)
        if (row.Type == type) return &row.File;
      return nullptr;
    };
    for (const ItemSo& item : catalogue->ItemSoList) {
      const std::string* file = silhouette(item.itemType);
      if (!file) {
        engine::Log::Error("Sprite table: no picture for items of type " + engine::EnumName(item.itemType));
        continue;
      }
      // An item can name up to three sprites. They share drawing and colour and differ only in
      // address; empty addresses are skipped.
      for (const engine::AssetRef<engine::Sprite>* ref : {&item.itemSprite, &item.notSeperatedSprite, &item.itemNewSprite})
        if (!ref->Address().empty())
          entries.push_back(Tinted(ref->Address(), *file, table->ItemPictureSize, *table, ItemColor(item.itemId)));
    }
    // A model's portrait wears the colour of the skin of its name.
    for (const ModelSo& model : catalogue->ModelSoList) {
      const std::string& address = model.modelSprite.Address();
      if (address.empty()) continue;
      // Takes the part after the last slash, so "A/B/Mia" gives "Mia". Without a slash, rfind
      // returns npos, adding 1 wraps it to 0, and the whole address is used.
      const std::string name = address.substr(address.rfind('/') + 1);
      engine::Color color = kNoColor;
      // The search does not stop at a match, so the last skin of that name decides the colour.
      for (const ItemSo& item : catalogue->ItemSoList)
        if (item.itemType == ItemType::SKIN && item.name == name) color = ItemColor(item.itemId);
      entries.push_back(Tinted(address, table->ModelPicture, table->ItemPictureSize, *table, color));
    }
  }
  engine::SpriteAtlas::Register(std::move(entries));
}

engine::Sprite* LoadSprite(const char* name) {
  // Cheap after the first success, and it lets a sprite be asked for before anything else has
  // registered the atlas.
  RegisterSpriteContent();
  return engine::Resources::Load<engine::Sprite>(name);
}

engine::Color ItemColor(ItemId id) {
  const auto& colors = Colors();
  auto it = colors.find(static_cast<int>(id));
  // An unknown id quietly gives the grey, so callers always get a usable colour.
  return it == colors.end() ? kNoColor : it->second;
}

}  // namespace pruxa
