/*
 * Turns a list of picture files into one packed texture and a table of rects by name. The
 * constructor does it in stages: size a cell for each entry, draw the pictures on a few threads,
 * report failures, lay the cells out on shelves, then copy the pixels in. Register only records
 * entries and loaders; the shared atlas is built when Shared is first called, and dropped whenever
 * an entry is registered or the statics are reset, so the next call builds it anew.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>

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
  // A failed read or drawing returns this requested size without pixels, so the placeholder fills
  // the whole cell.
  Picture p{w, h, {}};
  std::string bytes;
  *ok = false;
  if (!Resources::ReadFile(path, bytes)) return p;
  int gotW = 0, gotH = 0;
  if (path.ends_with(".png")) {
    p.rgba = ReadPngPixels(bytes, 4, &gotW, &gotH);
  } else {
    // Pairs apply in order over the whole text, so a later pair can also change what an earlier
    // one wrote. The search resumes behind the inserted text; otherwise a replacement containing
    // the searched text would loop forever.
    for (const auto& [from, to] : e.recolor)
      if (!from.empty())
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
  // Zero, negative, infinite and NaN scales all mean headless. An atlas already built keeps its
  // scale.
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
  // Sizes round up and are at least 1: 33 logical pixels at scale 1.5 make 49.5, so the cell is 50
  // wide.
  for (const Entry& e : entries)
    cells.push_back(Cell{&e, std::max(1, static_cast<int>(std::ceil(e.size.x * k))),
                         std::max(1, static_cast<int>(std::ceil(e.size.y * k))), 0, 0, {}});
  // Drawing is most of the start-up's cost and each picture stands alone: a few threads share the list.
  std::vector<char> ok(cells.size(), 1);
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic increment gives each index to exactly one thread, so no two threads draw into the
    // same cell.
    for (size_t i = next++; i < cells.size(); i = next++) {
      const std::string path = root + "/" + cells[i].entry->file;
      bool drawn = true;
      if (pixels) cells[i].picture = Draw(*cells[i].entry, path, cells[i].w, cells[i].h, &drawn);
      else drawn = std::filesystem::exists(path);  // headless nothing is drawn, but a missing file still shows
      // Threads may write neighbouring elements at once. Chars are separate memory locations,
      // whereas a vector<bool> would pack several flags into one.
      ok[i] = drawn;
    }
  };
  // The calling thread works too, so it counts as one core: 4 cores give 3 helpers, 2 give 1, and
  // an unknown count (0) gives none.
  const unsigned helpers = pixels ? std::min(3u, std::max(1u, std::thread::hardware_concurrency()) - 1) : 0;
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  // Failures are gathered after the join, so broken_ and the log follow entry order and need no
  // lock.
  for (size_t i = 0; i < cells.size(); ++i) {
    if (ok[i]) continue;
    const Entry& e = *cells[i].entry;
    broken_.push_back(e.name);
    Log::Error("Sprite " + e.name + ": " + e.file +
               (std::filesystem::exists(root + "/" + e.file) ? " does not draw" : " is missing") +
               "; a placeholder stands in");
  }

  // Shelves, tallest first: rows of similar heights waste little.
  std::vector<Cell*> order;
  // These pointers lead into cells, which must not grow from here on.
  for (Cell& c : cells) order.push_back(&c);
  // Stable, so cells of equal height keep entry order and the same entries give the same layout.
  std::stable_sort(order.begin(), order.end(), [](const Cell* a, const Cell* b) { return a->h > b->h; });
  long long area = 0;
  for (const Cell& c : cells) area += static_cast<long long>(c.w + kPad) * (c.h + kPad);
  // Doubles until a square of this width would hold the padded area: for 300000 pixels, 256 and
  // 512 (262144) are too small, so 1024 is taken.
  int width = 256;
  while (width < kMaxWidth && static_cast<long long>(width) * width < area) width *= 2;
  int x = kPad, y = kPad, shelf = 0;
  for (Cell* c : order) {
    // With width 256 and cells 100 wide, the first two sit at x 2 and 104; the third would need
    // 206 + 102 = 308, so it opens a new shelf.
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

  // Headless the texture is a single pixel, yet the rects below still describe the full layout.
  texture_ = pixels ? std::make_shared<Texture2D>(width, height) : std::make_shared<Texture2D>(1, 1);
  texture_->SetName("SpriteAtlas");
  std::vector<Color32> out;
  if (pixels) out.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
  for (const Cell& c : cells) {
    // Texture rows run bottom-up: a shelf's top row is the cell's y measured from the top of the texture.
    const int bottom = height - c.y - c.h;
    // Pixels per unit grow with the scale, so world sizes don't: 64 logical pixels at scale 1.5
    // are 96 pixels at 150 per unit, 0.64 units as at scale 1.
    slots_[c.entry->name] = Slot{Rect(static_cast<float>(c.x), static_cast<float>(bottom), static_cast<float>(c.w),
                                      static_cast<float>(c.h)),
                                 100.0f * k};
    if (!pixels) continue;
    const Picture& p = c.picture;
    const int ox = (c.w - p.w) / 2, oy = (c.h - p.h) / 2;  // a picture of another aspect sits centred in its cell
    for (int row = 0; row < c.h; ++row) {
      // Cells and pictures count rows from the top, the texture from the bottom, hence the flipped
      // row.
      Color32* to = out.data() + static_cast<size_t>(height - 1 - (c.y + row)) * static_cast<size_t>(width) +
                    static_cast<size_t>(c.x);
      if (p.rgba.empty()) {
        std::fill(to, to + c.w, kPlaceholder);
        continue;
      }
      // Clips a picture larger than its cell evenly: 50 columns in a cell of 40 give ox = -5, so
      // columns 5 to 44 are copied.
      const int sy = row - oy, x0 = std::max(0, ox), x1 = std::min(c.w, ox + p.w);
      if (sy < 0 || sy >= p.h || x1 <= x0) continue;
      // The copy below moves RGBA bytes straight into Color32 values, so their sizes must match.
      static_assert(sizeof(Color32) == 4);
      std::memcpy(to + x0, p.rgba.data() + (static_cast<size_t>(sy) * static_cast<size_t>(p.w) + static_cast<size_t>(x0 - ox)) * 4,
                  static_cast<size_t>(x1 - x0) * 4);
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
        // Looks at the entries when asked, so those registered later are found too.
        return std::any_of(S().entries.begin(), S().entries.end(), [&](const Entry& e) { return e.name == address; });
      },
      [](const std::string& path) -> std::unique_ptr<Object> { return Shared().MakeSprite(path); });
  for (Entry& e : entries) {
    // Copied first, because e is moved from before the name is last used.
    const std::string name = e.name;
    auto same = std::find_if(S().entries.begin(), S().entries.end(), [&](const Entry& o) { return o.name == name; });
    if (same != S().entries.end()) *same = std::move(e);
    else S().entries.push_back(std::move(e));
    // An atlas built earlier lacks this entry; the next Shared call packs them all again.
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
