#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/obstacles/MovingPlatformCylinder.h"

namespace pruxa {

// A wiper: turns like its base and reverses whenever its world y angle reaches a multiple of
// RotationDegreeLimit; built from stacked layers of one cube and one cylinder, as deep as ScaleNumber.
class RotatingObstacle : public MovingPlatformCylinder {
  ENGINE_TYPE(RotatingObstacle)
 public:
  static constexpr float TOLERANCE = 0.01f;
  // Level data asks for layers and depth; beyond these a request is refused rather than built.
  static constexpr int kMaxStack = 32;
  static constexpr int kMaxScale = 32;

  float RotationDegreeLimit = 0;
  int StackNumber = 1;
  int ScaleNumber = 1;
  engine::Ref<engine::GameObject> Cube;      // layer 0 of the arm, under CylinderTransform
  engine::Ref<engine::GameObject> Cylinder;  // layer 0 of the post, under CylinderHolderTransform
  engine::Ref<engine::Transform> CylinderHolderTransform;

  void FixedUpdate() override;
  bool AddStack();  // false when refused
  void RemoveStack();
  bool IncreaseScale();  // false when refused
  void DecreaseScale();
};

}  // namespace pruxa
