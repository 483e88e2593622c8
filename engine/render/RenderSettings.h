#pragma once

#include <memory>

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

ENGINE_ENUM(FogMode, int, Linear = 1, Exponential = 2, ExponentialSquared = 3)
ENGINE_ENUM(AmbientMode, int, Skybox = 0, Trilight = 1, Flat = 3)

// The scene's sky, fog and ambient light, held by the current World (a fresh world starts from these defaults).
struct RenderSettingsValues {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  AssetHandle<Material> skybox;
  AmbientMode ambientMode = AmbientMode::Skybox;
  Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
  Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
  Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
  float ambientIntensity = 1.0f;
};

// Static facade over the current World's render settings. AmbientLight is the flat ambient colour, which is the
// sky colour under another name.
class RenderSettings {
 public:
  static RenderSettingsValues& Values();

  static bool Fog() { return Values().fog; }
  static void SetFog(bool on) { Values().fog = on; }
  static Color FogColor() { return Values().fogColor; }
  static void SetFogColor(Color c) { Values().fogColor = c; }
  static engine::FogMode FogMode() { return Values().fogMode; }
  static void SetFogMode(engine::FogMode m) { Values().fogMode = m; }
  static float FogDensity() { return Values().fogDensity; }
  static void SetFogDensity(float d) { Values().fogDensity = d; }
  static float FogStartDistance() { return Values().fogStartDistance; }
  static void SetFogStartDistance(float d) { Values().fogStartDistance = d; }
  static float FogEndDistance() { return Values().fogEndDistance; }
  static void SetFogEndDistance(float d) { Values().fogEndDistance = d; }
  static Material* Skybox() { return Values().skybox.Get(); }
  static void SetSkybox(AssetHandle<Material> m) { Values().skybox = std::move(m); }
  static engine::AmbientMode AmbientMode() { return Values().ambientMode; }
  static void SetAmbientMode(engine::AmbientMode m) { Values().ambientMode = m; }
  static Color AmbientSkyColor() { return Values().ambientSkyColor; }
  static void SetAmbientSkyColor(Color c) { Values().ambientSkyColor = c; }
  static Color AmbientEquatorColor() { return Values().ambientEquatorColor; }
  static void SetAmbientEquatorColor(Color c) { Values().ambientEquatorColor = c; }
  static Color AmbientGroundColor() { return Values().ambientGroundColor; }
  static void SetAmbientGroundColor(Color c) { Values().ambientGroundColor = c; }
  static Color AmbientLight() { return Values().ambientSkyColor; }
  static void SetAmbientLight(Color c) { Values().ambientSkyColor = c; }
  static float AmbientIntensity() { return Values().ambientIntensity; }
  static void SetAmbientIntensity(float v) { Values().ambientIntensity = v; }
};

// Environment lighting derived from the skybox. Headless nothing is derived; the calls are counted.
class DynamicGI {
 public:
  static void UpdateEnvironment();
  static int UpdateEnvironmentCount();
};

}  // namespace engine
