/*
 * Forwards the active texture to the current World's RenderSystem, so each World has its own and
 * both calls throw without one; a negative depth becomes 0.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth) : Texture(width, height), depth_(std::max(0, depth)) {}

RenderTexture* RenderTexture::Active() { return RenderSystem::Current().ActiveTexture(); }
void RenderTexture::SetActive(RenderTexture* texture) { RenderSystem::Current().SetActiveTexture(texture); }

}  // namespace engine
