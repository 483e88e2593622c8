#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite as a quad in the scene, tinted by Color.
class SpriteRenderer : public Renderer {
  ENGINE_TYPE(SpriteRenderer)
 public:
  engine::Sprite* Sprite() const { return sprite_.Get(); }
  void SetSprite(AssetHandle<engine::Sprite> s) { sprite_ = std::move(s); }
  engine::Color Color() const { return color_; }
  void SetColor(engine::Color c) { color_ = c; }

 private:
  AssetHandle<engine::Sprite> sprite_;
  engine::Color color_ = engine::Color::White();
};

}  // namespace engine
