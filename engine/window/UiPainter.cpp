#include "engine/window/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextMetrics.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Gl.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/GlyphAtlas.h"
#include "engine/window/RadialFill.h"
#include "engine/window/TextSpriteTextures.h"
#include "engine/window/TtfFonts.h"
#include "engine/window/TtfTextMeasurer.h"
#include "engine/window/Window.h"

namespace engine {

namespace {

Vector3 Flat(Vector3 v) { return {v.x, v.y, 0}; }

bool Aligned(Vector3 x, Vector3 y) { return x.y == 0 && y.x == 0 && x.x >= 0 && y.y >= 0; }

// The part of a sprite's texture it shows, cut like the rect for straight fills.
Rect SpriteUv(const UiDrawItem& item) {
  const Texture2D* t = item.sprite->Texture();
  if (!t) return {0, 0, 1, 1};
  const Rect r = item.sprite->TextureRect();
  const float w = static_cast<float>(t->Width()), h = static_cast<float>(t->Height());
  Rect uv(r.x / w, r.y / h, r.width / w, r.height / h);
  if (item.imageType != ImageType::Filled) return uv;
  const float a = std::clamp(item.fillAmount, 0.0f, 1.0f);
  if (item.fillMethod == FillMethod::Horizontal) {
    if (item.fillOrigin == 1) uv.x += uv.width * (1 - a);
    uv.width *= a;
  } else if (item.fillMethod == FillMethod::Vertical) {
    if (item.fillOrigin == 1) uv.y += uv.height * (1 - a);
    uv.height *= a;
  }
  return uv;
}

bool Radial(const UiDrawItem& item) {
  return item.imageType == ImageType::Filled && item.fillMethod != FillMethod::Horizontal &&
         item.fillMethod != FillMethod::Vertical;
}

}  // namespace

UiPainter::UiPainter()
    : fonts_(std::make_shared<TtfFonts>()),
      measurer_(std::make_shared<TtfTextMeasurer>(fonts_)),
      atlas_(std::make_unique<GlyphAtlas>(fonts_)),
      sprites_(std::make_unique<TextSpriteTextures>()) {}

UiPainter::~UiPainter() {
  if (measuring_) TextMetrics::SetMeasurer(nullptr);
}

bool UiPainter::Clip(const UiDrawItem& item, const Viewport& screen) {
  float x0 = item.corners[0].x, x1 = x0, y0 = item.corners[0].y, y1 = y0;
  for (const Vector3& c : item.corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  Rect bounds = item.clipped ? item.clip : Rect(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  // Text may reach past its rect: only rects and images are culled.
  if (item.kind != UiDrawKind::Text &&
      (x1 < bounds.XMin() || x0 > bounds.XMax() || y1 < bounds.YMin() || y0 > bounds.YMax() || bounds.width <= 0 || bounds.height <= 0))
    return false;
  const bool on = item.clipped;
  std::array<int, 4> box{};
  if (on) {
    // Logical pixels to the window's, rounded outward so an edge pixel is not lost.
    const float sx = static_cast<float>(screen.width) / static_cast<float>(std::max(1, Screen::Width()));
    const float sy = static_cast<float>(screen.height) / static_cast<float>(std::max(1, Screen::Height()));
    const int left = static_cast<int>(std::floor(item.clip.XMin() * sx));
    const int bottom = static_cast<int>(std::floor(item.clip.YMin() * sy));
    const int right = static_cast<int>(std::ceil(item.clip.XMax() * sx));
    const int top = static_cast<int>(std::ceil(item.clip.YMax() * sy));
    box = {screen.x + left, screen.y + bottom, std::max(0, right - left), std::max(0, top - bottom)};
  }
  if (on && (box[2] == 0 || box[3] == 0)) return false;
  if (on == scissor_ && (!on || box == scissorBox_)) return true;
  batch_->Flush();
  scissor_ = on;
  scissorBox_ = box;
  if (on) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  return true;
}

Rect UiPainter::Select(unsigned texture, Rect uv) {
  if (!texture && atlas_->IsPage(texture_)) return GlyphAtlas::WhiteUv();
  batch_->SetTexture(texture);
  texture_ = texture;
  return uv;
}

void UiPainter::Paint(const Frame& frame, Rect local, unsigned texture, Rect uv, Color color) {
  uv = Select(texture, uv);
  if (frame.aligned) {
    batch_->TexturedRect(Rect(frame.origin.x + local.x * frame.x.x, frame.origin.y + local.y * frame.y.y,
                              local.width * frame.x.x, local.height * frame.y.y),
                         uv, color);
    return;
  }
  // Turned or mirrored: the corners are mapped here, so the quad stays in the run with its neighbours.
  auto at = [&](float x, float y) { return frame.origin + frame.x * x + frame.y * y; };
  batch_->TexturedQuad(at(local.XMin(), local.YMin()), at(local.XMax(), local.YMin()), at(local.XMax(), local.YMax()),
                       at(local.XMin(), local.YMax()), uv, color);
}

void UiPainter::Draw(GlRenderer& gl, const Viewport& screen) {
  World* world = World::Current();
  UiSystem* ui = world ? world->FindSystem<UiSystem>() : nullptr;
  if (!ui) return;
  atlas_->Trim();
  batch_ = &gl.Batch();
  scissor_ = false;
  texture_ = 0;
  batch_->SetTexture(0);
  deviceScale_ = static_cast<float>(screen.height) / static_cast<float>(std::max(1, Screen::Height()));
  // Built now, not at the canvas update: the frame's teardown ran since, and the lists point at graphics.
  const std::vector<UiDrawList> lists = ui->BuildDrawLists();
  // World-space canvases first, projected by their camera over the 3D pass and under every overlay.
  for (const UiDrawList& list : lists) {
    if (list.overlay) continue;
    const Camera* camera = list.canvas && list.canvas->WorldCamera() ? list.canvas->WorldCamera() : Camera::Main();
    if (!camera) continue;
    for (const UiDrawItem& item : list.items) {
      std::optional<UiDrawItem> projected = Project(item, *camera);
      if (!projected || !Clip(*projected, screen)) continue;
      if (item.kind == UiDrawKind::Text) PaintText(*projected, camera);
      else PaintImage(gl, *projected);
    }
  }
  for (const UiDrawList& list : lists) {
    if (!list.overlay) continue;
    for (const UiDrawItem& item : list.items) {
      if (!Clip(item, screen)) continue;
      if (item.kind == UiDrawKind::Text) PaintText(item);
      else PaintImage(gl, item);
    }
  }
  batch_->Flush();
  if (scissor_) glDisable(GL_SCISSOR_TEST);
  scissor_ = false;
  batch_->SetTexture(0);
}

void UiPainter::PaintImage(GlRenderer& gl, const UiDrawItem& item) {
  const auto& c = item.corners;
  const Vector3 x = Flat(c[3] - c[0]), y = Flat(c[1] - c[0]);
  const Frame frame{Flat(c[0]), x, y, Aligned(x, y)};
  unsigned texture = 0;
  Rect uv(0, 0, 1, 1);
  if (item.kind == UiDrawKind::Sprite && item.sprite) {
    texture = gl.TextureOf(item.sprite->Texture());
    uv = SpriteUv(item);
  } else if (item.kind == UiDrawKind::Texture && item.texture) {
    texture = gl.TextureOf(item.texture);
    uv = item.uv;
  }
  if (Radial(item) && item.fillAmount < 1) {
    // The swept part as a fan of triangles in the run, mapped like the rect and its picture.
    const std::vector<Vector2> fan =
        RadialFill::Fan(item.fillMethod, item.fillAmount, item.fillOrigin, item.fillClockwise);
    if (fan.size() < 3) return;
    uv = Select(texture, uv);
    auto at = [&](Vector2 p) { return frame.origin + frame.x * p.x + frame.y * p.y; };
    auto uvAt = [&](Vector2 p) { return Vector2(uv.x + p.x * uv.width, uv.y + p.y * uv.height); };
    for (size_t i = 1; i + 1 < fan.size(); ++i)
      batch_->Triangle(at(fan[0]), at(fan[i]), at(fan[i + 1]), uvAt(fan[0]), uvAt(fan[i]), uvAt(fan[i + 1]), item.color);
    return;
  }
  Paint(frame, Rect(0, 0, 1, 1), texture, uv, item.color);
}

std::optional<UiDrawItem> UiPainter::Project(const UiDrawItem& item, const Camera& camera) {
  UiDrawItem out = item;
  for (Vector3& c : out.corners) {
    c = camera.WorldToScreenPoint(c);
    // Behind the eye or past the far plane: the whole item is left out rather than drawn folded over.
    if (c.z <= camera.NearClipPlane() || c.z >= camera.FarClipPlane()) return std::nullopt;
  }
  out.clipped = false;  // masks on a world-space canvas cut in its plane, not on the screen
  return out;
}

void UiPainter::PaintText(const UiDrawItem& item, const Camera* camera) {
  const auto* text = dynamic_cast<const Text*>(item.graphic);
  const RectTransform* rt = item.graphic ? item.graphic->rectTransform() : nullptr;
  if (!item.runs || !rt || item.runs->empty()) return;
  Vector3 origin = rt->TransformPoint({0, 0, 0});
  Vector3 x = rt->TransformVector({1, 0, 0}), y = rt->TransformVector({0, 1, 0});
  if (camera) {
    // The text's plane as the camera sees it about its origin: small labels keep their shape.
    const Vector3 o = camera->WorldToScreenPoint(origin);
    x = camera->WorldToScreenPoint(origin + x) - o;
    y = camera->WorldToScreenPoint(origin + y) - o;
    origin = o;
  }
  x = Flat(x), y = Flat(y);
  const Frame frame{Flat(origin), x, y, Aligned(x, y)};
  const float scale = y.Magnitude() * deviceScale_;  // window pixels per local unit: glyphs drawn 1:1
  const float base = item.graphic->color().a;
  const float groupAlpha = base > 0 ? item.color.a / base : 0;
  const Rect r = rt->GetRect();
  const int anchor = static_cast<int>(item.alignment);
  const int column = anchor % 3, row = anchor / 3;  // left, centre, right; upper, middle, lower

  const std::vector<TextLine> lines = TextMetrics::Layout(*item.runs);
  float total = 0;
  for (const TextLine& l : lines) total += l.height;
  float top = row == 0 ? r.YMax() : row == 1 ? r.Center().y + total * 0.5f : r.YMin() + total;
  for (const TextLine& line : lines) {
    const float lineTop = top;
    top -= line.height;
    if (text && text->Overflow() == TextOverflow::Truncate && top < r.YMin() - 0.01f) break;
    float ascent = 0;
    for (const TextRun& run : line.runs) ascent = std::max(ascent, measurer_->Ascent(run.style));
    const float baseline = lineTop - ascent;
    float pen = column == 0 ? r.XMin() : column == 1 ? r.Center().x - line.width * 0.5f : r.XMax() - line.width;
    for (const TextRun& run : line.runs) {
      if (run.kind == TextRunKind::Sprite) {
        // Size high from the descent line up, as wide as the layout gave it.
        const float w = run.style.size * run.sprite.aspect, h = run.style.size;
        const float bottom = baseline - (measurer_->LineHeight(run.style) - measurer_->Ascent(run.style));
        if (unsigned t = sprites_->Get(run.sprite))
          Paint(frame, Rect(pen, bottom, w, h), t, Rect(0, 1, 1, -1), Color(1, 1, 1, run.style.color.a * groupAlpha));
        pen += w;
        continue;
      }
      const int px = TtfFonts::PixelSize(run.style.size * scale);
      const float k = run.style.size / static_cast<float>(px);  // local units per glyph pixel
      const Color color = run.style.color.WithAlpha(run.style.color.a * groupAlpha);
      size_t pos = 0;
      char32_t cp = 0;
      while (pos < run.text.size()) {
        Utf8::Next(run.text, pos, cp);
        if (const GlyphAtlas::Glyph* g = atlas_->Get(cp, px, run.style.bold, run.style.italic)) {
          const float h = static_cast<float>(g->height) * k;
          Paint(frame, Rect(pen + static_cast<float>(g->left) * k, baseline + static_cast<float>(g->top) * k - h,
                            static_cast<float>(g->width) * k, h),
                g->texture, g->uv, color);
        }
        pen += TextMetrics::Advance(cp, run.style);
      }
    }
  }
}

void UiPainter::UseForLayout() {
  if (!fonts_->Usable()) return;  // the fixed measures are closer to nothing drawn than zero widths
  TextMetrics::SetMeasurer(measurer_);
  measuring_ = true;
  // Layouts made before the font was known were measured with the fixed metrics.
  if (World* world = World::Current())
    for (Scene* scene : {&world->ActiveScene(), &world->PersistentScene()})
      for (GameObject* root : scene->RootObjects()) LayoutRebuilder::Rebuild(*root, true);
}

void AddUiPainter(Window& window) {
  auto painter = std::make_shared<UiPainter>();
  painter->UseForLayout();
  window.AddLayer(std::move(painter));
}

}  // namespace engine
