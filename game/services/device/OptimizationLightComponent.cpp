/*
 * Switches a light off and sets a fixed ambient in its place, then brings back the recorded
 * ambient on reset. The ambient belongs to the global render settings, so it changes even when no
 * light is set.
 */
#include "game/services/device/OptimizationLightComponent.h"

namespace pruxa {

using engine::RenderSettings;

void OptimizationLightComponent::RecordDefaults() {
  mode_ = RenderSettings::AmbientMode();
  sky_ = RenderSettings::AmbientSkyColor();
  equator_ = RenderSettings::AmbientEquatorColor();
  ground_ = RenderSettings::AmbientGroundColor();
}

void OptimizationLightComponent::Optimize() {
  if (engine::Light* light = Light.Get()) light->SetEnabled(false);
  // Mode and colours change together, as the three colours are meant for the three-colour mode.
  RenderSettings::SetAmbientMode(engine::AmbientMode::Trilight);
  RenderSettings::SetAmbientSkyColor(colourSkyColor);
  RenderSettings::SetAmbientEquatorColor(colorEquatorColor);
  RenderSettings::SetAmbientGroundColor(colorGroundColor);
}

void OptimizationLightComponent::ResetOptimization() {
  if (engine::Light* light = Light.Get()) light->SetEnabled(true);
  RenderSettings::SetAmbientMode(mode_);
  RenderSettings::SetAmbientSkyColor(sky_);
  RenderSettings::SetAmbientEquatorColor(equator_);
  RenderSettings::SetAmbientGroundColor(ground_);
}

}  // namespace pruxa
