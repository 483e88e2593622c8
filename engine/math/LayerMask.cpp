/*
 * Translates between layer numbers, names and bit masks through one shared name table. The table
 * takes no lock, so edits must not overlap lookups on other threads.
 */
#include "engine/math/LayerMask.h"

#include <array>
#include <stdexcept>

namespace engine {

namespace {

std::array<std::string, LayerMask::kLayerCount> DefaultNames() {
  std::array<std::string, LayerMask::kLayerCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
  // Built on the first call, so it is ready even during another file's static initialisation.
  static std::array<std::string, LayerMask::kLayerCount> names = DefaultNames();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  // When layers share a name, the lowest index wins.
  for (int i = 0; i < kLayerCount; ++i) {
    if (names[i] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned bits = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    // Unsigned, so layer 31 can use the top bit. Layers 0 and 5 give 1 | 32 = 33.
    if (layer >= 0) bits |= 1u << layer;
  }
  return static_cast<int>(bits);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("Layer index out of range");
  Names()[layer] = std::move(name);
}

void LayerMask::ResetLayerNames() { Names() = DefaultNames(); }

}  // namespace engine
