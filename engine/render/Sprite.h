#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A region of a texture drawn as a quad: rect in texture pixels, pivot normalised within the rect.
class Sprite : public Object {
  ENGINE_TYPE(Sprite)
 public:
  Sprite(AssetHandle<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

  Texture2D* Texture() const { return texture_.Get(); }
  Rect TextureRect() const { return rect_; }
  Vector2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in world units (rect / pixels per unit).
  Vector2 Size() const;

 private:
  AssetHandle<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace engine
