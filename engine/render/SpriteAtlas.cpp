#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/assets/AddressLoader.h"
#include "engine/assets/PngReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SvgReader.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {

namespace {

constexpr int kPad = 2;           // transparent pixels between sprites, so filtering never bleeds a neighbour in
constexpr int kMaxWidth = 4096;   // within every GL 3.3 driver's texture limit
const Color32 kPlaceholder(255, 0, 255, 255);

struct State {
  float scale = 0;
  std::vector<SpriteAtlas::Entry> entries;
  std::unique_ptr<SpriteAtlas> atlas;
};

State& S() {
  static State s;
  return s;
}
// The atlas is rebuilt after a reset, at the scale then set; the entries are content and stay.
StaticReset reset([] { S().atlas.reset(); });

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;  // top row first; empty for the placeholder
};

Picture Draw(const SpriteAtlas::Entry& e, const std::string& path, int w, int h, bool* ok) {
  Picture p{w, h, {}};
  std::string bytes;
  *ok = false;
  if (!Resources::ReadFile(path, bytes)) return p;
  int gotW = 0, gotH = 0;
  if (path.ends_with(".png")) {
    p.rgba = ReadPngPixels(bytes, 4, &gotW, &gotH);
  } else {
    for (const auto& [from, to] : e.recolor)
      for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
        bytes.replace(at, from.size(), to);
    p.rgba = ReadSvgPixels(bytes, w, h, &gotW, &gotH);
  }
  if (p.rgba.empty()) return p;
  *ok = true;
  p.w = gotW;
  p.h = gotH;
  return p;
}

}  // namespace

void SpriteAtlas::SetPixelScale(float scale) {
  S().scale = std::isfinite(scale) && scale > 0 ? scale : 0;
}
float SpriteAtlas::PixelScale() { return S().scale; }

SpriteAtlas::SpriteAtlas(const std::vector<Entry>& entries, const std::string& root, float scale) {
  const bool pixels = scale > 0;
  const float k = pixels ? scale : 1;
  struct Cell {
    const Entry* entry;
    int w, h, x = 0, y = 0;
    Picture picture;
  };
  std::vector<Cell> cells;
  cells.reserve(entries.size());
  for (const Entry& e : entries) {
    const int w = std::max(1, static_cast<int>(std::ceil(e.size.x * k)));
    const int h = std::max(1, static_cast<int>(std::ceil(e.size.y * k)));
    Cell cell{&e, w, h, 0, 0, {}};
    const std::string path = root + "/" + e.file;
    bool ok = true;
    if (pixels) cell.picture = Draw(e, path, w, h, &ok);
    else ok = std::filesystem::exists(path);  // headless nothing is drawn, but a missing file still shows
    if (!ok) {
      broken_.push_back(e.name);
      Log::Error("Sprite " + e.name + ": " + e.file + (std::filesystem::exists(path) ? " does not draw" : " is missing") +
                 "; a placeholder stands in");
    }
    cells.push_back(std::move(cell));
  }

  // Shelves, tallest first: rows of similar heights waste little.
  std::vector<Cell*> order;
  for (Cell& c : cells) order.push_back(&c);
  std::stable_sort(order.begin(), order.end(), [](const Cell* a, const Cell* b) { return a->h > b->h; });
  long long area = 0;
  for (const Cell& c : cells) area += static_cast<long long>(c.w + kPad) * (c.h + kPad);
  int width = 256;
  while (width < kMaxWidth && static_cast<long long>(width) * width < area) width *= 2;
  int x = kPad, y = kPad, shelf = 0;
  for (Cell* c : order) {
    if (x + c->w + kPad > width && x > kPad) {
      x = kPad;
      y += shelf + kPad;
      shelf = 0;
    }
    c->x = x;
    c->y = y;
    x += c->w + kPad;
    shelf = std::max(shelf, c->h);
  }
  const int height = y + shelf + kPad;

  texture_ = pixels ? std::make_shared<Texture2D>(width, height) : std::make_shared<Texture2D>(1, 1);
  texture_->SetName("SpriteAtlas");
  std::vector<Color32> out;
  if (pixels) out.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
  for (const Cell& c : cells) {
    // Texture rows run bottom-up: a shelf's top row is the cell's y measured from the top of the texture.
    const int bottom = height - c.y - c.h;
    slots_[c.entry->name] = Slot{Rect(static_cast<float>(c.x), static_cast<float>(bottom), static_cast<float>(c.w),
                                      static_cast<float>(c.h)),
                                 100.0f * k};
    if (!pixels) continue;
    const Picture& p = c.picture;
    const int ox = (c.w - p.w) / 2, oy = (c.h - p.h) / 2;  // a picture of another aspect sits centred in its cell
    for (int row = 0; row < c.h; ++row)
      for (int col = 0; col < c.w; ++col) {
        Color32 px = kPlaceholder;
        if (!p.rgba.empty()) {
          const int sx = col - ox, sy = row - oy;
          if (sx < 0 || sy < 0 || sx >= p.w || sy >= p.h) continue;
          const uint8_t* s = p.rgba.data() + (static_cast<size_t>(sy) * static_cast<size_t>(p.w) + static_cast<size_t>(sx)) * 4;
          px = Color32(s[0], s[1], s[2], s[3]);
        }
        out[static_cast<size_t>(height - 1 - (c.y + row)) * static_cast<size_t>(width) + static_cast<size_t>(c.x + col)] = px;
      }
  }
  if (pixels) texture_->SetPixels(std::move(out));
  texture_->Apply();
}

std::unique_ptr<Sprite> SpriteAtlas::MakeSprite(std::string_view name) const {
  auto it = slots_.find(std::string(name));
  if (it == slots_.end()) return nullptr;
  return std::make_unique<Sprite>(AssetHandle<Texture2D>(texture_), it->second.rect, Vector2(0.5f, 0.5f),
                                  it->second.pixelsPerUnit);
}

Rect SpriteAtlas::RectOf(std::string_view name) const {
  auto it = slots_.find(std::string(name));
  return it == slots_.end() ? Rect() : it->second.rect;
}

void SpriteAtlas::Register(std::vector<Entry> entries) {
  // Screens load item pictures by address: every entry is one.
  AddressLoader::RegisterMade(
      "Sprite",
      [](std::string_view address) {
        return std::any_of(S().entries.begin(), S().entries.end(), [&](const Entry& e) { return e.name == address; });
      },
      [](const std::string& path) -> std::unique_ptr<Object> { return Shared().MakeSprite(path); });
  for (Entry& e : entries) {
    const std::string name = e.name;
    auto same = std::find_if(S().entries.begin(), S().entries.end(), [&](const Entry& o) { return o.name == name; });
    if (same != S().entries.end()) *same = std::move(e);
    else S().entries.push_back(std::move(e));
    S().atlas.reset();
    Resources::RegisterAsset<Sprite>(name, [name] { return Shared().MakeSprite(name); });
  }
}

const std::vector<SpriteAtlas::Entry>& SpriteAtlas::Registered() { return S().entries; }

const SpriteAtlas& SpriteAtlas::Shared() {
  if (!S().atlas) S().atlas = std::make_unique<SpriteAtlas>(S().entries, Resources::Root(), S().scale);
  return *S().atlas;
}

}  // namespace engine
