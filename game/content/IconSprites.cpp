#include "game/content/IconSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace pruxa {

using engine::Color;
using engine::Vector2;

namespace {

constexpr int kSide = 96;
constexpr int kSamples = 4;  // per axis, for smooth edges

// Whether a point of the unit square (y up) is inside the shape.
using Shape = std::function<bool(Vector2)>;

bool InPolygon(const std::vector<Vector2>& poly, Vector2 p) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2 a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool InEllipse(Vector2 p, Vector2 c, float rx, float ry) {
  const float dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
  return dx * dx + dy * dy <= 1;
}

bool NearSegment(Vector2 p, Vector2 a, Vector2 b, float radius) {
  const Vector2 ab = b - a, ap = p - a;
  const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
  const Vector2 d = ap - ab * t;
  return d.x * d.x + d.y * d.y <= radius * radius;
}

// A stiletto shoe seen from the side, toe at the left.
bool Heel(Vector2 p) {
  static const std::vector<Vector2> shoe = {{0.06f, 0.22f}, {0.44f, 0.2f}, {0.6f, 0.3f},  {0.78f, 0.6f},
                                            {0.93f, 0.64f}, {0.93f, 0.76f}, {0.74f, 0.78f}, {0.5f, 0.52f},
                                            {0.26f, 0.44f}, {0.1f, 0.38f},  {0.05f, 0.3f}};
  static const std::vector<Vector2> stiletto = {{0.79f, 0.64f}, {0.89f, 0.64f}, {0.85f, 0.1f}, {0.81f, 0.1f}};
  return InPolygon(shoe, p) || InPolygon(stiletto, p);
}

// A paw: the pad and four toes.
bool Paw(Vector2 p) {
  if (InEllipse(p, {0.5f, 0.34f}, 0.23f, 0.19f)) return true;
  const Vector2 toes[] = {{0.2f, 0.6f}, {0.38f, 0.78f}, {0.62f, 0.78f}, {0.8f, 0.6f}};
  for (Vector2 t : toes)
    if (InEllipse(p, t, 0.1f, 0.12f)) return true;
  return false;
}

// A cut gem: a crown over a point.
bool Jewel(Vector2 p) {
  static const std::vector<Vector2> gem = {{0.12f, 0.62f}, {0.3f, 0.84f}, {0.7f, 0.84f}, {0.88f, 0.62f}, {0.5f, 0.1f}};
  // The girdle line stays open: a thin cut across the crown.
  return InPolygon(gem, p) && std::abs(p.y - 0.62f) > 0.025f;
}

// A five-pointed star.
bool Star(Vector2 p) {
  std::vector<Vector2> star;
  for (int i = 0; i < 10; ++i) {
    const float a = 1.5707964f + static_cast<float>(i) * 3.1415927f / 5, r = i % 2 ? 0.19f : 0.46f;
    star.push_back({0.5f + r * std::cos(a), 0.48f + r * std::sin(a)});
  }
  return InPolygon(star, p);
}

// A pointing hand: the raised finger, the fist and the thumb.
bool Hand(Vector2 p) {
  if (NearSegment(p, {0.42f, 0.9f}, {0.42f, 0.5f}, 0.085f)) return true;
  if (InEllipse(p, {0.54f, 0.32f}, 0.27f, 0.24f)) return true;
  return NearSegment(p, {0.3f, 0.38f}, {0.16f, 0.52f}, 0.07f);
}

bool Ring(Vector2 p) {
  const float dx = p.x - 0.5f, dy = p.y - 0.5f, r = std::sqrt(dx * dx + dy * dy);
  return r <= 0.46f && r >= 0.36f;
}

bool Disc(Vector2 p) { return InEllipse(p, {0.5f, 0.5f}, 0.49f, 0.49f); }

// A tick in the lower right corner, over a disc that cuts it out of the icon.
bool TickDisc(Vector2 p) { return InEllipse(p, {0.76f, 0.24f}, 0.24f, 0.24f); }
bool Tick(Vector2 p) {
  return NearSegment(p, {0.64f, 0.25f}, {0.73f, 0.15f}, 0.045f) || NearSegment(p, {0.73f, 0.15f}, {0.89f, 0.34f}, 0.045f);
}

float Coverage(const Shape& shape, int x, int y) {
  int hits = 0;
  for (int sy = 0; sy < kSamples; ++sy)
    for (int sx = 0; sx < kSamples; ++sx) {
      const Vector2 p{(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / kSide,
                      (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / kSide};
      hits += shape(p);
    }
  return static_cast<float>(hits) / (kSamples * kSamples);
}

// One layer: a shape in a colour, drawn over what is there.
struct Layer {
  Shape shape;
  Color color;
};

std::unique_ptr<engine::Sprite> Paint(std::vector<Layer> layers) {
  auto texture = std::make_shared<engine::Texture2D>(kSide, kSide);
  std::vector<engine::Color32> pixels(static_cast<size_t>(kSide) * kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      Color out(0, 0, 0, 0);
      for (const Layer& layer : layers) {
        const float a = Coverage(layer.shape, x, y) * layer.color.a;
        if (a <= 0) continue;
        const float keep = out.a * (1 - a), alpha = a + keep;
        auto mix = [&](float src, float dst) { return (src * a + dst * keep) / alpha; };
        out = Color(mix(layer.color.r, out.r), mix(layer.color.g, out.g), mix(layer.color.b, out.b), alpha);
      }
      pixels[static_cast<size_t>(y) * kSide + x] = engine::Color32(out);
    }
  texture->SetPixels(std::move(pixels));
  texture->Apply();
  return std::make_unique<engine::Sprite>(texture, engine::Rect(0, 0, kSide, kSide));
}

void Register(const char* path, std::vector<Layer> layers) {
  engine::Resources::RegisterAsset<engine::Sprite>(path, [layers = std::move(layers)] { return Paint(layers); });
}

const Color kWhite(1, 1, 1, 1);
const Color kDone(0.22f, 0.75f, 0.42f, 1);   // a finished level's icon
const Color kNow(1, 1, 1, 1);                // the current level's
const Color kLater(0.93f, 0.27f, 0.55f, 1);  // the levels to come

}  // namespace

void RegisterIconSprites() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Register(IconPaths::kHeel, {{Heel, kWhite}});
  Register(IconPaths::kPet, {{Paw, kWhite}});
  Register(IconPaths::kJewel, {{Jewel, kWhite}});
  Register(IconPaths::kBonus, {{Star, kWhite}});
  Register(IconPaths::kHand, {{Hand, kWhite}});
  Register(IconPaths::kRing, {{Ring, kWhite}});
  Register(IconPaths::kDisc, {{Disc, kWhite}});
  auto finished = [](Shape icon) {
    return std::vector<Layer>{{std::move(icon), Color(1, 1, 1, 0.75f)}, {TickDisc, kDone}, {Tick, kWhite}};
  };
  Register(IconPaths::kPreviousHeel, finished(Heel));
  Register(IconPaths::kPreviousPet, finished(Paw));
  Register(IconPaths::kCurrentHeel, {{Heel, kNow}});
  Register(IconPaths::kCurrentPet, {{Paw, kNow}});
  Register(IconPaths::kNextHeel, {{Heel, kLater}});
  Register(IconPaths::kNextPet, {{Paw, kLater}});
}

engine::Sprite* LoadIcon(const char* path) {
  RegisterIconSprites();
  return engine::Resources::Load<engine::Sprite>(path);
}

}  // namespace pruxa
