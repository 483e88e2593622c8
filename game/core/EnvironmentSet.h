#pragma once
#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/storage/JsonRecord.h"

namespace pruxa {

// The colours of a gradient sky, from the zenith down to below the horizon.
struct SkyGradient {
  engine::Color Top{0.35f, 0.55f, 0.9f, 1.0f};
  engine::Color Horizon{0.8f, 0.85f, 0.95f, 1.0f};
  engine::Color Bottom{0.6f, 0.6f, 0.65f, 1.0f};
};
ENGINE_JSON(SkyGradient, Top, Horizon, Bottom)

// One look around the runway: sky, fog, runway edge and city silhouette colours.
class EnvironmentSet : public engine::DataAsset {
  ENGINE_TYPE(EnvironmentSet)
 public:
  static constexpr const char* kSkyShader = "Skybox/Gradient";

  SkyGradient SkyboxMaterial;
  engine::Color FogColor{0.8f, 0.85f, 0.95f, 1.0f};
  engine::Color EdgeColor = engine::Color::White();
  bool isFashionWeek = false;  // editor marker only
  engine::Color SiluetteColor = engine::Color::Gray();

  // The sky material of this set ("_TopColor", "_HorizonColor", "_BottomColor"), made on first use.
  engine::Material* GetSkyboxMaterial();
  // Fog colour (when fog is on) and sky, then the environment lighting is recomputed.
  void ApplySkybox();

 private:
  std::shared_ptr<engine::Material> sky_;
};
ENGINE_JSON_NAMED(EnvironmentSet, (SkyboxMaterial, "SkyboxMaterial"), (FogColor, "FogColor"), (EdgeColor, "EdgeColor"),
                  (isFashionWeek, "_isFashionWeek"), (SiluetteColor, "SiluetteColor"))

// The map's environment data: the rotating sets, the set for special levels and the green-screen set.
class EnvironmentList : public engine::DataAsset {
  ENGINE_TYPE(EnvironmentList)
 public:
  engine::ResRef<EnvironmentSet> DefaultEnvironment;
  std::vector<engine::ResRef<EnvironmentSet>> EnvironmentSets;
  engine::ResRef<EnvironmentSet> GreenEnvironment;
  int ChangeEnvironmentPerLevel = 1;
};
ENGINE_JSON(EnvironmentList, DefaultEnvironment, EnvironmentSets, GreenEnvironment, ChangeEnvironmentPerLevel)

}  // namespace pruxa
