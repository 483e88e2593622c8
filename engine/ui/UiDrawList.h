#pragma once
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

class Canvas;
class Graphic;
class Texture2D;

enum class UiDrawKind { Rect, Sprite, Texture, Text };

// One thing to paint, in world space (screen pixels for overlay canvases).
struct UiDrawItem {
  UiDrawKind kind = UiDrawKind::Rect;
  const Graphic* graphic = nullptr;
  std::array<Vector3, 4> corners{};  // bottom-left, top-left, top-right, bottom-right of the drawn rect
  Color color;                       // alpha already multiplied by the canvas groups
  const Sprite* sprite = nullptr;
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  const Texture* texture = nullptr;
  Rect uv{0, 0, 1, 1};
  const std::vector<TextRun>* runs = nullptr;  // Text: valid until the text changes
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool clipped = false;
  Rect clip;  // world x/y bounds the item is cut to, when clipped
};

// A canvas's items, back to front. Lists come back to front too: later lists are drawn on top.
struct UiDrawList {
  const Canvas* canvas = nullptr;
  int sortingOrder = 0;
  bool overlay = true;
  std::vector<UiDrawItem> items;
};

}  // namespace engine
