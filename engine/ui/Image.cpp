/*
 * Works out an image's size on the canvas and the part of its rect that it covers. PreferredSize
 * converts sprite pixels to canvas units, and both SetNativeSize and the aspect fit in DrawRect
 * build on it. Radial fills leave the rect uncut.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float v) {
  // NaN and infinity are ignored, leaving the old amount.
  if (std::isfinite(v)) fillAmount_ = std::clamp(v, 0.0f, 1.0f);
}

Vector2 Image::PreferredSize() const {
  // A sprite drawn at a denser scale has as many more pixels per unit: its size on the canvas stays.
  if (Sprite* s = sprite()) return s->TextureRect().Size() * (100.0f / s->PixelsPerUnit());
  return {0, 0};
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite()) return;
  Vector2 size = PreferredSize();
  rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.x);
  rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, size.y);
}

Rect Image::DrawRect() const {
  RectTransform* rt = rectTransform();
  if (!rt) return {};
  Rect r = rt->GetRect();
  Vector2 native = PreferredSize();
  if (preserveAspect_ && native.x > 0 && native.y > 0 && r.width > 0 && r.height > 0) {
    float aspect = native.x / native.y;
    Vector2 c = r.Center();
    // The longer side is cut: a square sprite in a 200 by 100 rect gets 100 by 100 around the same
    // centre.
    if (r.width / r.height > aspect)
      r.width = r.height * aspect;
    else
      r.height = r.width / aspect;
    r.SetCenter(c);
  }
  if (type_ == ImageType::Filled) {
    if (fillMethod_ == FillMethod::Horizontal) {
      float w = r.width * fillAmount_;
      // Uses the old width through XMax, so it must run before the width is cut; the right edge
      // then stays put.
      if (fillOrigin_ == 1) r.x = r.XMax() - w;
      r.width = w;
    } else if (fillMethod_ == FillMethod::Vertical) {
      float h = r.height * fillAmount_;
      if (fillOrigin_ == 1) r.y = r.YMax() - h;
      r.height = h;
    }
  }
  return r;
}

}  // namespace engine
