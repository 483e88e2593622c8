#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.h"

namespace pruxa {

// Builds the wardrobe's shipped records (body, heel, accessory and hair records, their resource lists, the jewel
// pickup poses, the campaign bodies and the palette of their materials) from the catalogue sheet, the looks
// sheet and the item colour table.
class WardrobeJsonBuilder {
 public:
  using Document = std::pair<std::string, std::string>;  // path under assets/ (with ".json"), JSON text

  // `colorsJson` is {"<item id>": "#RRGGBB"}; an item it does not name gets a colour derived from its id.
  static engine::Result<std::vector<Document>> Build(std::string_view itemCsv, std::string_view looksCsv,
                                                     std::string_view colorsJson, std::string_view itemsName,
                                                     std::string_view looksName);

  // The mesh paths the records use, with the shape each stands for, so the content can register them.
  static constexpr const char* kMeshRoot = "Wardrobe/Meshes/";
  static constexpr const char* kMaterialRoot = "Wardrobe/Materials/";
  static constexpr const char* kHairTemplateRoot = "Wardrobe/HairTemplates/";
  static constexpr const char* kPalette = "Palettes/Wardrobe";
};

}  // namespace pruxa
