#pragma once
#include "engine/render/AssetHandle.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A whole texture (or the uvRect part of it) in its rect; a render texture shows what its camera drew.
class RawImage : public Graphic {
  ENGINE_TYPE(RawImage)
  Texture* texture() const { return texture_.Get(); }
  void SetTexture(AssetHandle<Texture> t) { texture_ = std::move(t); }
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }

 private:
  AssetHandle<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
