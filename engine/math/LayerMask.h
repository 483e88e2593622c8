#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 layers as bits (layer n is bit n), with the process-wide table of layer names.
struct LayerMask {
  static constexpr int kLayerCount = 32;

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }

  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(value) >> layer & 1u) != 0;
  }

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Bits of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Throws std::out_of_range for a layer outside 0..31.
  static void SetLayerName(int layer, std::string name);
  // Back to the built-in names: Default 0, TransparentFX 1, Ignore Raycast 2, Water 4, UI 5.
  static void ResetLayerNames();
};

}  // namespace engine
