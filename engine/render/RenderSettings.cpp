/*
 * Forwards to the current RenderSystem: settings are returned by reference, so writes land there,
 * and environment updates just raise a counter.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderSystem.h"

namespace engine {

RenderSettingsValues& RenderSettings::Values() { return RenderSystem::Current().Settings(); }

void DynamicGI::UpdateEnvironment() { ++RenderSystem::Current().environmentUpdates; }
int DynamicGI::UpdateEnvironmentCount() { return RenderSystem::Current().environmentUpdates; }

}  // namespace engine
