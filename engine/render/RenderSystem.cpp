/*
 * Keeps one World's cameras, lights and renderers as weak references in the order they were added,
 * and hands them out as newly built lists of raw pointers with the dead entries left out.
 * Renderers join and leave through their OnEnable and OnDisable. Dead entries stay in a list until
 * the next Remove on it, which sweeps them out together with the item asked for.
 */
#include "engine/render/RenderSystem.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderSystem& RenderSystem::Current() {
  World* w = World::Current();
  if (!w) throw std::logic_error("No World exists for the render state");
  return w->System<RenderSystem>();
}

void RenderSystem::Add(Camera& c) { cameras_.emplace_back(&c); }
void RenderSystem::Remove(Camera& c) { Drop(cameras_, &c); }
void RenderSystem::Add(Light& l) { lights_.emplace_back(&l); }
void RenderSystem::Remove(Light& l) { Drop(lights_, &l); }
void RenderSystem::Add(Renderer& r) { renderers_.emplace_back(&r); }
void RenderSystem::Remove(Renderer& r) { Drop(renderers_, &r); }

std::vector<Camera*> RenderSystem::Cameras() const { return Live(cameras_); }
std::vector<Light*> RenderSystem::Lights() const { return Live(lights_); }
std::vector<Renderer*> RenderSystem::Renderers() const { return Live(renderers_); }

RenderTexture* RenderSystem::ActiveTexture() const { return activeTexture_.Get(); }
void RenderSystem::SetActiveTexture(RenderTexture* texture) { activeTexture_ = texture; }

Color RenderSystem::ClearColorOf(const RenderTexture* texture) const {
  // With several cameras on one texture the first in enable order decides; null matches a camera
  // that has no target texture.
  for (Camera* c : Live(cameras_))
    if (c->TargetTexture() == texture) return c->BackgroundColor();
  return Color::Black();
}

}  // namespace engine
