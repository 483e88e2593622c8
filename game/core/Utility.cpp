/*
 * Copies a render texture into a new texture by making it the active target for the read and then
 * putting the earlier target back.
 */
#include "game/core/Utility.h"

#include "engine/math/Rect.h"

namespace pruxa {

std::shared_ptr<engine::Texture2D> Utility::ConvertRenderTextureToTexture(engine::RenderTexture& renderTexture) {
  engine::RenderTexture* previous = engine::RenderTexture::Active();
  // ReadPixels takes its pixels from the active target, so this has to come first.
  engine::RenderTexture::SetActive(&renderTexture);
  auto texture = std::make_shared<engine::Texture2D>(renderTexture.Width(), renderTexture.Height());
  texture->ReadPixels(engine::Rect(0, 0, static_cast<float>(renderTexture.Width()),
                                   static_cast<float>(renderTexture.Height())),
                      0, 0);
  texture->Apply();
  engine::RenderTexture::SetActive(previous);
  return texture;
}

}  // namespace pruxa
