#pragma once
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonUtility.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// One drawn sprite: its name, its SVG under the assets folder, and the size it is drawn at on the 1080x1920 screen.
struct SpriteTableRow {
  std::string Name;
  std::string File;
  float Width = 0;
  float Height = 0;
};
ENGINE_JSON(SpriteTableRow, Name, File, Width, Height)

// The silhouette every item of one type is drawn with.
struct ItemPictureRow {
  ItemType Type = ItemType::EMPTY;
  std::string File;
};
ENGINE_JSON(ItemPictureRow, Type, File)

// Every sprite the screens and the content name (assets/Sprites/SpriteTable.json). Item pictures are the
// silhouette of the item's type with `TintColor` swapped for the item's colour and `ShadeColor` for a darker one.
class SpriteTable : public engine::DataAsset {
  ENGINE_TYPE(SpriteTable)
 public:
  std::vector<SpriteTableRow> Sprites;
  std::vector<ItemPictureRow> ItemPictures;
  std::string ModelPicture;  // the models' portraits, in the colour of the model's own skin
  float ItemPictureSize = 160;
  std::string TintColor = "#7F7F7F";
  std::string ShadeColor = "#5F5F5F";
  std::string ItemColors;  // the data file of the item colours
};
ENGINE_JSON(SpriteTable, Sprites, ItemPictures, ModelPicture, ItemPictureSize, TintColor, ShadeColor, ItemColors)

}  // namespace pruxa
