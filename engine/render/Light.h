#pragma once

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/math/Color.h"

namespace engine {

ENGINE_ENUM(LightType, int, Spot = 0, Directional = 1, Point = 2)

// A light source; a directional light shines along its transform's forward.
class Light : public Component {
  ENGINE_TYPE(Light)
 public:
  LightType Type() const { return type_; }
  void SetType(LightType t) { type_ = t; }
  engine::Color Color() const { return color_; }
  void SetColor(engine::Color c) { color_ = c; }
  float Intensity() const { return intensity_; }
  void SetIntensity(float v) { intensity_ = v; }
  float ShadowStrength() const { return shadowStrength_; }
  void SetShadowStrength(float v) { shadowStrength_ = Mathf::Clamp01(v); }
  float Range() const { return range_; }
  void SetRange(float v) { range_ = v; }
  float SpotAngle() const { return spotAngle_; }
  void SetSpotAngle(float v) { spotAngle_ = v; }

  // The first enabled directional light on an active object (in enable order); null when none.
  static Light* FirstDirectional();

  void OnEnable() override;
  void OnDisable() override;

 private:
  LightType type_ = LightType::Directional;
  engine::Color color_ = engine::Color::White();
  float intensity_ = 1.0f;
  float shadowStrength_ = 1.0f;
  float range_ = 10.0f;
  float spotAngle_ = 30.0f;
};

}  // namespace engine
