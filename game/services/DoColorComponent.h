#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"

namespace pruxa {

// Tweens one material of a renderer (its own copy) to a colour.
class DoColorComponent : public engine::Component {
  ENGINE_TYPE(DoColorComponent)
 public:
  // Editor data.
  engine::Color Color = engine::Color::White();
  engine::Ref<engine::MeshRenderer> MeshRenderer;
  int MaterialIndex = 0;
  float Time = 1;
  engine::Ease Ease = engine::Ease::Linear;

  void StartColorTween();
};

}  // namespace pruxa
