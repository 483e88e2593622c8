#pragma once
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace pruxa {

class Utility {
 public:
  // A new RGBA texture of the render texture's size holding its pixels; the active render target is kept.
  static std::shared_ptr<engine::Texture2D> ConvertRenderTextureToTexture(engine::RenderTexture& renderTexture);
};

}  // namespace pruxa
