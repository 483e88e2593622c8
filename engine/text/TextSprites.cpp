/*
 * A registry of sprite assets, filled by code or, on first request, from an image file. Get loads
 * the asset it is asked for, while Find searches the default asset and those already in the
 * registry. A failed load is stored as an asset without sprites, so the disk is tried once per
 * name. Results are returned as copies and stay valid when the registry changes.
 */
#include "engine/text/TextSprites.h"

#include "engine/assets/PngReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Statics.h"

#include <fstream>
#include <iterator>

namespace engine {
namespace {

struct Asset {
  std::string name;
  std::vector<TextSprite> sprites;  // empty: looked for on disk and not found
};

struct State {
  std::vector<Asset> assets;  // registration order
  std::string defaultAsset;
};

State& S() {
  static State s;
  return s;
}
StaticReset reset([] { S() = State{}; });

// The image file as sprite 0, its aspect from the PNG header.
std::vector<TextSprite> FromFile(const std::string& asset) {
  const std::string file = Resources::Root() + "/TextSprites/" + asset + ".png";
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  // The size sits in the first chunk: the head of the file is enough.
  char head[256];
  in.read(head, sizeof head);
  // A file shorter than the buffer is fine: only the bytes really read are passed on.
  const auto got = static_cast<int>(in.gcount());
  int w = 0, h = 0;
  if (!ReadPngSize(std::string_view(head, static_cast<size_t>(got)), &w, &h)) return {};
  // The sprite takes the asset's name, so a search by name can find it once the asset is loaded.
  return {TextSprite{asset, 0, asset, static_cast<float>(w) / static_cast<float>(h), file}};
}

// The pointer goes into the vector and is valid only until another asset is added.
Asset* FindAsset(std::string_view name) {
  for (Asset& a : S().assets)
    if (a.name == name) return &a;
  return nullptr;
}

Asset& LoadAsset(std::string_view name) {
  if (Asset* a = FindAsset(name)) return *a;
  // Added even when FromFile found nothing; a later Register fills in the same entry.
  S().assets.push_back(Asset{std::string(name), FromFile(std::string(name))});
  return S().assets.back();
}

}  // namespace

void TextSprites::Register(const std::string& asset, std::vector<TextSprite> sprites) {
  for (size_t i = 0; i < sprites.size(); ++i) {
    sprites[i].asset = asset;
    sprites[i].index = static_cast<int>(i);
  }
  // Replacing keeps the asset's place in the order that Find follows.
  if (Asset* a = FindAsset(asset)) a->sprites = std::move(sprites);
  else S().assets.push_back(Asset{asset, std::move(sprites)});
}

std::optional<TextSprite> TextSprites::Get(std::string_view asset, int index) {
  // Negative indices must be refused before the cast below, which would turn them into huge
  // values.
  if (asset.empty() || index < 0) return std::nullopt;
  const Asset& a = LoadAsset(asset);
  if (static_cast<size_t>(index) >= a.sprites.size()) return std::nullopt;
  return a.sprites[static_cast<size_t>(index)];
}

std::optional<TextSprite> TextSprites::Find(std::string_view name) {
  // Loads the default from disk if needed; other image files take part only after Get has loaded
  // them.
  if (!S().defaultAsset.empty()) LoadAsset(S().defaultAsset);
  auto search = [&](const Asset& a) -> std::optional<TextSprite> {
    for (const TextSprite& s : a.sprites)
      if (s.name == name) return s;
    return std::nullopt;
  };
  if (Asset* d = FindAsset(S().defaultAsset))
    if (auto s = search(*d)) return s;
  // Visits the default asset again, which by now is known to have no match.
  for (const Asset& a : S().assets)
    if (auto s = search(a)) return s;
  return std::nullopt;
}

void TextSprites::SetDefaultAsset(std::string asset) { S().defaultAsset = std::move(asset); }
const std::string& TextSprites::DefaultAsset() { return S().defaultAsset; }

// Both pointers must be valid: they are zeroed first, so a sprite without a file reports 0 by 0.
std::vector<uint8_t> TextSprites::ReadPicture(const TextSprite& sprite, int* width, int* height) {
  *width = *height = 0;
  if (sprite.texture.empty()) return {};
  return ReadPngFile(sprite.texture, 4, width, height);
}

}  // namespace engine
