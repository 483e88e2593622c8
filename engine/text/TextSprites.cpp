#include "engine/text/TextSprites.h"

#include "engine/assets/Resources.h"
#include "engine/core/Statics.h"

// The reader's inlined code warns where it is used, not where it is included, so this file keeps the waiver.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// Static, so another user of the reader elsewhere cannot clash with these symbols; only the header is read.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wsign-compare"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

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
  const auto got = static_cast<int>(in.gcount());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(head), got, &w, &h, &channels) ||
      h <= 0)
    return {};
  return {TextSprite{asset, 0, asset, static_cast<float>(w) / static_cast<float>(h), file}};
}

Asset* FindAsset(std::string_view name) {
  for (Asset& a : S().assets)
    if (a.name == name) return &a;
  return nullptr;
}

Asset& LoadAsset(std::string_view name) {
  if (Asset* a = FindAsset(name)) return *a;
  S().assets.push_back(Asset{std::string(name), FromFile(std::string(name))});
  return S().assets.back();
}

}  // namespace

void TextSprites::Register(const std::string& asset, std::vector<TextSprite> sprites) {
  for (size_t i = 0; i < sprites.size(); ++i) {
    sprites[i].asset = asset;
    sprites[i].index = static_cast<int>(i);
  }
  if (Asset* a = FindAsset(asset)) a->sprites = std::move(sprites);
  else S().assets.push_back(Asset{asset, std::move(sprites)});
}

std::optional<TextSprite> TextSprites::Get(std::string_view asset, int index) {
  if (asset.empty() || index < 0) return std::nullopt;
  const Asset& a = LoadAsset(asset);
  if (static_cast<size_t>(index) >= a.sprites.size()) return std::nullopt;
  return a.sprites[static_cast<size_t>(index)];
}

std::optional<TextSprite> TextSprites::Find(std::string_view name) {
  if (!S().defaultAsset.empty()) LoadAsset(S().defaultAsset);
  auto search = [&](const Asset& a) -> std::optional<TextSprite> {
    for (const TextSprite& s : a.sprites)
      if (s.name == name) return s;
    return std::nullopt;
  };
  if (Asset* d = FindAsset(S().defaultAsset))
    if (auto s = search(*d)) return s;
  for (const Asset& a : S().assets)
    if (auto s = search(a)) return s;
  return std::nullopt;
}

void TextSprites::SetDefaultAsset(std::string asset) { S().defaultAsset = std::move(asset); }
const std::string& TextSprites::DefaultAsset() { return S().defaultAsset; }

std::vector<uint8_t> TextSprites::ReadPicture(const TextSprite& sprite, int* width, int* height) {
  *width = *height = 0;
  std::ifstream in(sprite.texture, std::ios::binary);
  if (sprite.texture.empty() || !in) return {};
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                          width, height, &channels, 4);
  if (!pixels) {
    *width = *height = 0;
    return {};
  }
  std::vector<uint8_t> out(pixels, pixels + static_cast<size_t>(*width) * static_cast<size_t>(*height) * 4);
  stbi_image_free(pixels);
  return out;
}

}  // namespace engine
