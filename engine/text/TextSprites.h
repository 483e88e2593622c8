#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One picture a rich-text sprite tag can draw inline.
struct TextSprite {
  std::string asset;    // the sprite asset it belongs to
  int index = 0;        // its place in that asset
  std::string name;     // for <sprite name="x">
  float aspect = 1.0f;  // width / height: it is drawn (and measured) size high and size × aspect wide
  std::string texture;  // image file for the painter; "" for one made in code
};

// Sprite assets by name. An asset not registered in code is looked for as the image
// <assets>/TextSprites/<asset>.png, which becomes its sprite 0.
class TextSprites {
 public:
  // Replaces the asset's sprites; their asset and index fields are set from the asset name and list order.
  static void Register(const std::string& asset, std::vector<TextSprite> sprites);
  static std::optional<TextSprite> Get(std::string_view asset, int index);
  // By name: the default asset first, then every asset in the order registered.
  static std::optional<TextSprite> Find(std::string_view name);
  // The asset of <sprite=N> and <sprite name="x">.
  static void SetDefaultAsset(std::string asset);
  static const std::string& DefaultAsset();
  // The sprite's picture as RGBA rows from the top; empty when it has no file or the file does not read.
  static std::vector<uint8_t> ReadPicture(const TextSprite& sprite, int* width, int* height);
};

}  // namespace engine
