#include "game/core/EnvironmentSet.h"

#include "engine/render/RenderSettings.h"

namespace pruxa {

engine::Material* EnvironmentSet::GetSkyboxMaterial() {
  if (!sky_) sky_ = std::make_shared<engine::Material>(Name() + " Sky", kSkyShader);
  // Colours are written on every use: the record may have been re-read or edited since.
  sky_->SetColor("_TopColor", SkyboxMaterial.Top);
  sky_->SetColor("_HorizonColor", SkyboxMaterial.Horizon);
  sky_->SetColor("_BottomColor", SkyboxMaterial.Bottom);
  sky_->SetColor(SkyboxMaterial.Horizon);
  return sky_.get();
}

void EnvironmentSet::ApplySkybox() {
  if (engine::RenderSettings::Fog()) engine::RenderSettings::SetFogColor(FogColor);
  engine::RenderSettings::SetSkybox(GetSkyboxMaterial());
  engine::DynamicGI::UpdateEnvironment();
}

}  // namespace pruxa
