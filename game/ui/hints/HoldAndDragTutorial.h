#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/hints/InfinityCanvasController.h"

namespace pruxa {

// The hand hint of the scene (one): after a remote delay a hand taps and drags from a base to a target point,
// over and over, until the player touches the screen. Screen points are the group's world positions (the hint's
// canvas is a screen-space overlay). Starting a gesture while another waits leaves both waiting.
class HoldAndDragTutorial : public engine::Component {
  ENGINE_TYPE(HoldAndDragTutorial)
 public:
  static constexpr const char* kDelayKey = "tutorial_delay_time";
  static inline engine::Ref<HoldAndDragTutorial> Instance;

  // Editor data. The circle's parent is the group the drag moves and scales.
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::RectTransform> HandParent, Circle;
  engine::Ref<engine::Canvas> holdAndRotateCanvas;
  engine::Ref<engine::CanvasGroup> holdAndRotateCanvasGroup;
  engine::Ref<InfinityCanvasController> InfinitySign;
  float HandTargetScale = 0.8f, CircleTargetScale = 1.3f;
  float ScaleTime = 0.3f;
  float WaitingTime = 2;

  bool IsEnable = false;
  float TutorialDelayTime = 2;

  void Awake() override;
  void OnDestroy() override;

  // World points.
  void Activate();
  void SetBaseAndTarget(engine::Vector3 position);
  void SetBaseAndTarget(engine::Vector3 basePoint, engine::Vector3 targetPoint);
  // Screen points.
  void ActivateWithoutScreenPoint();
  void UpSwipe();
  void DownSwipe();
  void HoldTutorial();
  void LeftToRightSwipe();
  void LeftToRightSwipe(float height);
  void RightToLeftSwipe();
  // Runs left to right, from 200 px before the screen to 200 px past it.
  void RightToLeftSwipe(float height);

  void Deactivate();
  // A touch hides every hint unless in immediate mode.
  void InputStarted();
  void ActivateImmediateTutorial();
  void DeactivateImmediateTutorial();
  void ActivateHoldAndRotate();
  void DeactivateHoldAndRotate();
  void InfinityTutorialActivate();
  void InfinityTutorialDeactivate();
  void SetColor(engine::Color color);

  engine::Vector3 BasePosition() const { return _basePosition; }
  engine::Vector3 TargetPosition() const { return _targetPosition; }
  float TargetScale() const { return _targetScale; }
  float InitialScale() const { return _initialScale; }
  bool IsImmediate() const { return _immediateTutorial; }

 private:
  engine::Transform* Group() const;
  void StartScreenGesture(engine::Vector3 basePoint, engine::Vector3 targetPoint);
  void Keep(engine::RoutineHandle handle);
  engine::Routine ScreenPointRoutine(uint64_t id);
  engine::Routine WorldPointRoutine(uint64_t id);
  engine::Routine InfinityRoutine();
  void Begin(uint64_t id);
  void TapAnimation();
  void ResetAnimation();
  void KillAnimation(uint64_t runningId = 0);

  engine::RoutineHandle _routine;
  uint64_t routineId_ = 0, nextRoutineId_ = 0;  // which start _routine holds
  float _circleBaseScale = 1, _handBaseScale = 1;
  engine::Vector3 _basePosition, _targetPosition;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  float _initialTutorialDelayTime = 2;
  bool _immediateTutorial = false;
  float _initialScale = 1;
  float _targetScale = 1;
  engine::Ref<engine::Transform> _holdAndRotateTransform;
};

}  // namespace pruxa
