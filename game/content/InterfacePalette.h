#pragma once
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonUtility.h"

namespace pruxa {

// A colour of the screens: `Drawn` is how the SVG drawings spell it, `Color` what it shows as (a designer
// recolours every drawing by changing `Color`); a colour only the code's flat fills and texts use draws nothing.
struct InterfaceColor {
  std::string Name;
  std::string Drawn;
  std::string Color;
};
ENGINE_JSON(InterfaceColor, Name, Drawn, Color)

struct InterfaceTypeSize {
  std::string Name;
  float Size = 0;
};
ENGINE_JSON(InterfaceTypeSize, Name, Size)

// The screens' palette and type scale (assets/Palettes/Interface.json).
class InterfacePalette : public engine::DataAsset {
  ENGINE_TYPE(InterfacePalette)
 public:
  static constexpr const char* kPath = "Palettes/Interface";
  std::vector<InterfaceColor> Colors;
  std::vector<InterfaceTypeSize> TypeScale;

  // A type size by name; 0 for a name the scale lacks.
  float SizeOf(const std::string& name) const {
    for (const InterfaceTypeSize& t : TypeScale)
      if (t.Name == name) return t.Size;
    return 0;
  }
};
ENGINE_JSON(InterfacePalette, Colors, TypeScale)

}  // namespace pruxa
