/*
 * Lights join their world's RenderSystem on enable and leave it on disable; the directional lookup
 * scans the current system's list and takes the first match.
 */
#include "engine/render/Light.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Light* Light::FirstDirectional() {
  for (Light* l : RenderSystem::Current().Lights())
    if (l->Type() == LightType::Directional && l->IsActiveAndEnabled()) return l;
  return nullptr;
}

void Light::OnEnable() { world().System<RenderSystem>().Add(*this); }
void Light::OnDisable() { world().System<RenderSystem>().Remove(*this); }

}  // namespace engine
