#pragma once
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"

namespace pruxa {

// How far and how fast a pulsing obstacle widens. Keys compare exactly, so only identical pairs pulse together.
struct ObstacleScaleData {
  float _scale = 1;  // the largest width factor
  float _speed = 1;  // width units per second
  float Scale() const { return _scale; }
  float Speed() const { return _speed; }
  bool operator<(const ObstacleScaleData& o) const { return std::tie(_scale, _speed) < std::tie(o._scale, o._speed); }
  bool operator==(const ObstacleScaleData& o) const { return _scale == o._scale && _speed == o._speed; }
};

// A pulsing obstacle: joins the updater of its data while enabled and takes its width from it.
class ObstacleScaler : public engine::Component {
  ENGINE_TYPE(ObstacleScaler)
 public:
  ObstacleScaleData data;
  engine::Ref<engine::MeshRenderer> Renderer;
  bool doubleSided = false;  // grows to both sides

  const ObstacleScaleData& Data() const { return data; }
  void OnEnable() override;
  void OnDisable() override;
  void SetScale(float newScale);
};

}  // namespace pruxa
