/*
 * Builds a sprite over a texture region; pixels per unit not above 0, NaN included, become 100, so
 * Size never divides by zero.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(AssetHandle<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f) {}

Vector2 Sprite::Size() const { return rect_.Size() / pixelsPerUnit_; }

}  // namespace engine
