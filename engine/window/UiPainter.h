#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UiDrawList.h"
#include "engine/window/WindowLayer.h"

namespace engine {

class Camera;
class GlBatch;
class GlyphAtlas;
class TextSpriteTextures;
class TtfFonts;
class TtfTextMeasurer;
class Window;

// Paints the canvases' draw lists in screen pixels (world-space ones projected by their camera, over the 3D pass): flat and sprite images (straight fills cut, radial
// fills as triangle fans), raw images, text through SDL2_ttf glyphs with rich runs and sprite pictures, clip rects as scissors.
class UiPainter : public WindowLayer {
 public:
  // Needs the window's GL context current.
  UiPainter();
  ~UiPainter() override;

  void Draw(GlRenderer& gl, const Viewport& screen) override;
  // Lays text out with the painter's font from now until the painter goes (layouts made so far are redone).
  void UseForLayout();

 private:
  // Where a unit of a local space lands on the logical screen.
  struct Frame {
    Vector3 origin, x, y;
    bool aligned;  // no turn or mirror: a rect maps to a rect
  };
  // False when the item lies wholly outside its clip rect or the screen.
  bool Clip(const UiDrawItem& item, const Viewport& screen);
  // Adds `local` (in the frame's units) with `uv` to the run; only a change of texture or clip ends a run.
  void Paint(const Frame& frame, Rect local, unsigned texture, Rect uv, Color color);
  void PaintImage(GlRenderer& gl, const UiDrawItem& item);
  // With a camera, the item's world-space text is projected through it.
  void PaintText(const UiDrawItem& item, const Camera* camera = nullptr);
  // A world-space item's corners in logical screen pixels; none when any lies outside the camera's depth range.
  static std::optional<UiDrawItem> Project(const UiDrawItem& item, const Camera& camera);
  // Makes `texture` the run's (a flat quad keeps a glyph page's run); the uv to draw with.
  Rect Select(unsigned texture, Rect uv);

  std::shared_ptr<TtfFonts> fonts_;
  std::shared_ptr<TtfTextMeasurer> measurer_;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::unique_ptr<TextSpriteTextures> sprites_;
  GlBatch* batch_ = nullptr;  // this frame's
  unsigned texture_ = 0;       // the batch's
  float deviceScale_ = 1;      // window pixels per logical pixel
  bool scissor_ = false;
  std::array<int, 4> scissorBox_{};
  bool measuring_ = false;  // its measurer is the one installed
};

// Adds the painter under the platform overlays and lays text out with its font from now on.
void AddUiPainter(Window& window);

}  // namespace engine
