#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/core/Transform.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/motion/SplitController.h"


namespace pruxa {

// Raises and lowers the visible model above the body as the heel stack changes: one unit of height per piece.
class ModelHeightController : public engine::Component {
  ENGINE_TYPE(ModelHeightController)
 public:
  static constexpr float kMoveDuration = 0.3f;
  static constexpr float kSplitHeight = -0.22f;

  engine::Ref<engine::Transform> Model;

  void MoveCharacterUp(int amount);
  void MoveCharacterUpInstant(int amount);
  void MoveCharacterDown(int amount);
  void AdjustSteppedHeight(int stepHeight, float newPosition);
  void DisableRotate(int amount);
  // The model drops to the rail height while the body rises under it, so the model keeps its world height.
  void MoveToSplitHeight();
  void MoveToStandingHeight();
  void ForceMoveToStandingHeight();
  void MoveToJumpHeight() { MoveToSplitHeight(); }
  engine::Transform* GetModelPos() const { return Model.Get(); }
  float TargetHeight() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine EnableRotation();
  // Sets the model's local y at once and shifts the body so the model's world height is kept.
  void KeepWorldHeight(float localY);

  engine::Ref<HeelController> heelController_;
  engine::Ref<CharacterController> characterController_;
  engine::Ref<CharacterStateController> stateController_;
  engine::Ref<SplitController> splitController_;
  engine::Vector3 modelOffset_;
  engine::Tween movementTween_;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
