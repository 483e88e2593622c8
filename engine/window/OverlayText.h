#pragma once

#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class GlBatch;

// Plain one-line labels for the window's own overlays, rendered with SDL2_ttf into textures cached by text.
// Without a usable font nothing is drawn.
class OverlayText {
 public:
  explicit OverlayText(int pointSize);
  ~OverlayText();
  OverlayText(const OverlayText&) = delete;
  OverlayText& operator=(const OverlayText&) = delete;

  // Draws `text` centred on `centre` (logical pixels); flushes the batch around the texture change.
  void DrawCentred(GlBatch& batch, const std::string& text, Vector2 centre, Color color);

 private:
  struct Label {
    unsigned texture = 0;
    int width = 0, height = 0;
  };
  const Label* LabelOf(const std::string& text);

  TTF_Font* font_ = nullptr;
  std::unordered_map<std::string, Label> labels_;
};

}  // namespace engine
