#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/storage/JsonRecord.h"

namespace pruxa {

// One plain material of a palette: its asset path and colour.
struct PaletteColor {
  std::string Path;
  engine::Color Tint = engine::Color::White();
};
ENGINE_JSON_NAMED(PaletteColor, (Path, "Path"), (Tint, "Color"))

// The colours of a content file's plain materials, kept in assets/Palettes so the templates hold only shapes.
class MaterialPalette : public engine::DataAsset {
  ENGINE_TYPE(MaterialPalette)
 public:
  // What a material shows when its palette or its entry is missing, so the gap is plain to see.
  static constexpr engine::Color kMissingColor = engine::Color::Magenta();

  std::vector<PaletteColor> Materials;

  const PaletteColor* Find(std::string_view path) const;

  // Each path becomes a plain material whose colour is read from the palette `file` (an assets path) when the
  // material is first loaded; a missing file or entry logs the file and shows kMissingColor.
  static void Register(const std::string& file, std::span<const char* const> paths);

  // Every material path the content registered, with its palette file.
  struct Use {
    std::string file;
    std::string path;
  };
  static const std::vector<Use>& Uses();
};
ENGINE_JSON(MaterialPalette, Materials)

}  // namespace pruxa
