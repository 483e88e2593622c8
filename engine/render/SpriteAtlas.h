#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The drawn sprites of the game: SVG files rasterised at the size each is drawn at the window's scale and
// packed into one texture, each sprite a rect of it. Headless (scale 0) the sprites keep their names and sizes
// without pixels. A file that is missing or does not draw is one logged error naming it and a pink square.
class SpriteAtlas {
 public:
  struct Entry {
    std::string name;  // the sprite's asset path ("Sprites/Icons/Gem")
    std::string file;  // under the assets folder, with its extension
    Vector2 size;      // as drawn on the logical screen
    // Colours of the file swapped before drawing ("#7F7F7F" -> an item's own), so one drawing serves many.
    std::vector<std::pair<std::string, std::string>> recolor;
  };

  // Window pixels per logical pixel; 0 while no window draws. Set before the first sprite loads.
  static void SetPixelScale(float scale);
  static float PixelScale();

  // Rasterises and packs every entry now; files are read from `root`.
  SpriteAtlas(const std::vector<Entry>& entries, const std::string& root, float scale);

  const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
  // A sprite of the atlas by entry name; null for a name it does not hold.
  std::unique_ptr<Sprite> MakeSprite(std::string_view name) const;
  // Where an entry's pixels lie in the texture.
  Rect RectOf(std::string_view name) const;
  // The entries whose file was missing or did not draw.
  const std::vector<std::string>& Broken() const { return broken_; }

  // Every entry becomes a sprite asset (Resources::Load<Sprite>(name)); one atlas of them all is built at the
  // first load, at the scale then set. Registrations are program content: they survive Statics::ResetAll.
  static void Register(std::vector<Entry> entries);
  static const std::vector<Entry>& Registered();
  // The atlas of the registered entries, built now if it is not yet.
  static const SpriteAtlas& Shared();

 private:
  struct Slot {
    Rect rect;
    float pixelsPerUnit;
  };
  std::shared_ptr<Texture2D> texture_;
  std::unordered_map<std::string, Slot> slots_;
  std::vector<std::string> broken_;
};

}  // namespace engine
