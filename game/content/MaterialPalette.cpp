/*
 * Turns lists of material paths into assets whose colours come from a palette file. Register
 * stores a factory per path and reads no palette itself; when a material is loaded, its factory
 * calls ColorOf, which loads the palette and asks Find for the entry. Register also notes each
 * file and path in one shared list, which Uses hands out.
 */
#include "game/content/MaterialPalette.h"

#include <algorithm>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/text/Format.h"

namespace pruxa {

namespace {

std::vector<MaterialPalette::Use>& UseList() {
  static std::vector<MaterialPalette::Use> uses;
  return uses;
}

// "Materials/Motion/Beam" gives "Beam"; a path without a slash comes back whole.
std::string LastSegment(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

engine::Color ColorOf(const std::string& file, const std::string& path) {
  const MaterialPalette* palette = engine::Resources::Load<MaterialPalette>(file);
  if (!palette) {
    engine::Log::Error(engine::Format("Palette {0}.json is missing or does not parse; {1} shows magenta", file, path));
    return MaterialPalette::kMissingColor;
  }
  if (const PaletteColor* entry = palette->Find(path)) return entry->Tint;
  engine::Log::Error(engine::Format("Palette {0}.json has no colour for {1}; it shows magenta", file, path));
  return MaterialPalette::kMissingColor;
}

}  // namespace

// The first match wins. The pointer leads into Materials, so changing that vector can invalidate
// it.
const PaletteColor* MaterialPalette::Find(std::string_view path) const {
  auto it = std::find_if(Materials.begin(), Materials.end(), [path](const PaletteColor& c) { return c.Path == path; });
  return it == Materials.end() ? nullptr : &*it;
}

void MaterialPalette::Register(const std::string& file, std::span<const char* const> paths) {
  static bool typeRegistered = false;
  if (!typeRegistered) {
    engine::Resources::RegisterDataType<MaterialPalette>();
    typeRegistered = true;
  }
  for (const char* p : paths) {
    // Owned copies, captured by value below, because the factory runs after this call has
    // returned.
    const std::string path = p;
    UseList().push_back({file, path});
    engine::Resources::RegisterAsset<engine::Material>(path, [file, path] {
      auto m = std::make_unique<engine::Material>(LastSegment(path), "Standard");
      m->SetColor(ColorOf(file, path));
      return m;
    });
  }
}

const std::vector<MaterialPalette::Use>& MaterialPalette::Uses() { return UseList(); }

}  // namespace pruxa
