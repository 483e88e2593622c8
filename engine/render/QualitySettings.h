#pragma once

#include <string>
#include <vector>

namespace engine {

// Quality levels by index: 0 "High", 1 "Medium", 2 "Low" (a higher index is cheaper). Process-wide; starts at 0.
class QualitySettings {
 public:
  static int Level();
  // Clamped to the known levels.
  static void SetLevel(int level);
  static const std::vector<std::string>& Names();
  // Edges are smoothed above the lowest level (by one post pass over the screen: cheaper than multisampling).
  static bool Multisampling() { return Level() < static_cast<int>(Names().size()) - 1; }
  // Lighting per pixel at the highest level only, else per vertex; fog per pixel above the lowest level.
  static bool PixelLighting() { return Level() == 0; }
  static bool PixelFog() { return Multisampling(); }
};

}  // namespace engine
