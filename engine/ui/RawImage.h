#pragma once
#include "engine/render/AssetHandle.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A whole texture (or the uvRect part of it) in its rect.
class RawImage : public Graphic {
  ENGINE_TYPE(RawImage)
  Texture2D* texture() const { return texture_.Get(); }
  void SetTexture(AssetHandle<Texture2D> t) { texture_ = std::move(t); }
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }

 private:
  AssetHandle<Texture2D> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
