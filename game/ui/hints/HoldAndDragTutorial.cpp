/*
 * Plays the looping tap-and-drag animation and switches the hold-and-rotate and infinity hints. A
 * start takes a fresh id and launches a routine; after the delay the routine settles points and
 * scale, and Begin resets the group, shows the canvas and enters TapAnimation, which calls itself
 * again from its tween callbacks while IsEnable holds. Awake must run first, because resets go
 * back to the scales recorded there. Gestures and the infinity hint share one routine handle, so
 * stopping it ends whichever wait it holds.
 */
#include "game/ui/hints/HoldAndDragTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/RemoteConfig.h"
#include "game/gameplay/camera/VurnCameraController.h"

namespace pruxa {

using engine::Tweens;
using engine::Vector3;

namespace {

// Accepts null, so callers can pass an unset reference straight in.
void SetUniformScale(engine::Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, s});
}

}  // namespace

void HoldAndDragTutorial::Awake() {
  if (!Instance) {
    Instance = this;
  } else {
    engine::Log::Error("Hold and drag tutorial destroyed");
    engine::Destroy(this);
  }
  if (engine::Transform* group = Group()) _initialScale = group->LocalScale().x;
  if (engine::RectTransform* circle = Circle.Get()) {
    _basePosition = circle->Position();
    _circleBaseScale = circle->LocalScale().x;
  }
  if (engine::RectTransform* hand = HandParent.Get()) _handBaseScale = hand->LocalScale().x;
  // Turns the editor's factors into absolute scales: a factor of 0.8 on a hand of scale 0.5
  // becomes 0.4. The fields are multiplied in place, so this must run only once.
  HandTargetScale *= _handBaseScale;
  CircleTargetScale *= _circleBaseScale;
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0);
  if (engine::CanvasGroup* group = holdAndRotateCanvasGroup.Get()) group->SetAlpha(0);
  // Read straight from the store: this key has no platform or version variants.
  _initialTutorialDelayTime = TutorialDelayTime = static_cast<float>(RemoteConfig::GetInstance().GetInt(kDelayKey, 2));
}

// The check keeps a destroyed duplicate from clearing the instance that is still in use.
void HoldAndDragTutorial::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

engine::Transform* HoldAndDragTutorial::Group() const {
  engine::RectTransform* circle = Circle.Get();
  return circle ? circle->Parent() : nullptr;
}

void HoldAndDragTutorial::Keep(engine::RoutineHandle handle) { _routine = std::move(handle); }

// The id is taken before the routine starts and travels with it, so Begin can later tell whether
// `_routine` still holds that same start.
void HoldAndDragTutorial::Activate() {
  const uint64_t id = routineId_ = ++nextRoutineId_;
  Keep(StartRoutine(WorldPointRoutine(id)));
}

void HoldAndDragTutorial::SetBaseAndTarget(Vector3 position) { SetBaseAndTarget(position, position); }

void HoldAndDragTutorial::SetBaseAndTarget(Vector3 basePoint, Vector3 targetPoint) {
  _basePosition = basePoint;
  _targetPosition = targetPoint;
  Activate();
}

void HoldAndDragTutorial::ActivateWithoutScreenPoint() {
  const uint64_t id = routineId_ = ++nextRoutineId_;
  Keep(StartRoutine(ScreenPointRoutine(id)));
}

void HoldAndDragTutorial::StartScreenGesture(Vector3 basePoint, Vector3 targetPoint) {
  _basePosition = basePoint;
  _targetPosition = targetPoint;
  ActivateWithoutScreenPoint();
}

// Integer division drops fractions of a pixel. On a 1080 x 1920 screen the hand goes from (540,
// 384) to (540, 960).
void HoldAndDragTutorial::UpSwipe() {
  const int w = engine::Screen::Width(), h = engine::Screen::Height();
  StartScreenGesture(Vector3(w / 2, h / 5, 0), Vector3(w / 2, h / 2, 0));
}

void HoldAndDragTutorial::DownSwipe() {
  engine::Log::Info("down swipe tutorial begins");
  const int w = engine::Screen::Width(), h = engine::Screen::Height();
  StartScreenGesture(Vector3(w / 2, h / 2, 0), Vector3(w / 2, h / 5, 0));
}

// Both points are equal, so the group stays in place and only the tap of hand and circle is seen.
void HoldAndDragTutorial::HoldTutorial() {
  const int w = engine::Screen::Width(), h = engine::Screen::Height();
  StartScreenGesture(Vector3(w / 2, h / 4, 0), Vector3(w / 2, h / 4, 0));
}

void HoldAndDragTutorial::LeftToRightSwipe() {
  const int w = engine::Screen::Width(), h = engine::Screen::Height();
  StartScreenGesture(Vector3(200, h / 2, 0), Vector3(w - 200, h / 2, 0));
}

// `height` is a fraction of the screen: 0.3 of 1920 puts the drag at y = 576. The 200 px side
// margins do not scale with the screen.
void HoldAndDragTutorial::LeftToRightSwipe(float height) {
  const float w = engine::Screen::Width(), y = engine::Screen::Height() * height;
  StartScreenGesture(Vector3(200, y, 0), Vector3(w - 200, y, 0));
}

void HoldAndDragTutorial::RightToLeftSwipe() {
  const int w = engine::Screen::Width(), h = engine::Screen::Height();
  StartScreenGesture(Vector3(w - 200, h / 2, 0), Vector3(200, h / 2, 0));
}

void HoldAndDragTutorial::RightToLeftSwipe(float height) {
  const float w = engine::Screen::Width(), y = engine::Screen::Height() * height;
  StartScreenGesture(Vector3(-200, y, 0), Vector3(w + 200, y, 0));
}

engine::Routine HoldAndDragTutorial::ScreenPointRoutine(uint64_t id) {
  co_await engine::Wait::Seconds(TutorialDelayTime);
  _targetScale = _initialScale;
  Begin(id);
}

engine::Routine HoldAndDragTutorial::WorldPointRoutine(uint64_t id) {
  co_await engine::Wait::Seconds(TutorialDelayTime);
  _targetScale = _initialScale;
  // Without a camera controller the points are taken as screen points.
  if (VurnCameraController* camera = GetComponent<VurnCameraController>()) {
    // The screen points overwrite the stored world points, so a further Activate needs world
    // points set anew. The conversion must precede Begin, which moves the group to the base point.
    _basePosition = camera->GetScreenPoint(_basePosition);
    _targetPosition = camera->GetScreenPoint(_targetPosition);
    const Vector3 from = camera->transform()->Position();
    const float d1 = Vector3::Distance(from, _basePosition), d2 = Vector3::Distance(from, _targetPosition);
    // A zero `d2` gives a ratio of 1 instead of a division by zero. With an initial scale of 1,
    // distances of 100 and 400 give 0.25, which the clamp raises to 0.5.
    const float ratio = d2 > 0 ? d1 / d2 : 1.0f;
    _targetScale = engine::Mathf::Clamp(_initialScale * ratio, 0.5f, 2.5f);
  }
  Begin(id);
}

void HoldAndDragTutorial::Begin(uint64_t id) {
  KillAnimation(id);
  IsEnable = true;
  if (engine::Canvas* canvas = Canvas.Get()) canvas->SetEnabled(true);
  if (engine::CanvasGroup* group = _canvasGroup.Get()) Tweens::Fade(*group, 1.0f, 0.5f);
  TapAnimation();
}

// One round: hand and circle scale together, then the circle's completion moves and scales the
// group, and the end of that starts the next round. By default it takes 0.3 + 2 = 2.3 seconds.
// Without a circle or group the hand scales once and nothing repeats.
void HoldAndDragTutorial::TapAnimation() {
  if (!IsEnable) return;
  engine::RectTransform* hand = HandParent.Get();
  engine::RectTransform* circle = Circle.Get();
  engine::Transform* group = Group();
  if (hand) Tweens::Scale(*hand, HandTargetScale, ScaleTime);
  if (!circle || !group) return;
  // The callbacks hold references and check them again, because the hint or its group may be
  // destroyed while a tween runs.
  engine::Ref<HoldAndDragTutorial> self = this;
  engine::Ref<engine::Transform> groupRef = group;
  Tweens::Scale(*circle, CircleTargetScale, ScaleTime).OnComplete([self, groupRef] {
    HoldAndDragTutorial* me = self.Get();
    engine::Transform* g = groupRef.Get();
    if (!me || !g) return;
    Tweens::Move(*g, me->_targetPosition, me->WaitingTime);
    // The move lasts equally long, so this single completion can close the round for both tweens.
    Tweens::Scale(*g, me->_targetScale, me->WaitingTime).OnComplete([self] {
      if (HoldAndDragTutorial* again = self.Get()) {
        again->ResetAnimation();
        again->TapAnimation();
      }
    });
  });
}

void HoldAndDragTutorial::ResetAnimation() {
  SetUniformScale(HandParent.Get(), _handBaseScale);
  SetUniformScale(Circle.Get(), _circleBaseScale);
  if (engine::Transform* group = Group()) {
    SetUniformScale(group, _initialScale);
    group->SetPosition(_basePosition);
  }
}

// `runningId` is the routine calling in: it ends by itself, so it is not stopped from inside.
void HoldAndDragTutorial::KillAnimation(uint64_t runningId) {
  for (engine::Transform* t : {static_cast<engine::Transform*>(HandParent.Get()),
                               static_cast<engine::Transform*>(Circle.Get()), Group()})
    if (t) Tweens::Complete(*t, false);
  // If start 1 begins while `_routine` holds start 2, the ids differ and the newer wait is
  // stopped, leaving one animation. An id of 0 means the call comes from outside a routine, so the
  // held one is stopped in any case.
  if (runningId == 0 || runningId != routineId_) _routine.Stop();
  // The reset comes after the tweens are completed; in the other order their end values would
  // overwrite it.
  ResetAnimation();
}

void HoldAndDragTutorial::Deactivate() {
  engine::Log::Info("deactivating tutorial...");
  if (engine::Canvas* canvas = Canvas.Get()) canvas->SetEnabled(false);
  // Cleared before the tweens are ended, so a TapAnimation reached from a completion returns at
  // once instead of starting another round.
  IsEnable = false;
  KillAnimation();
  if (engine::CanvasGroup* group = _canvasGroup.Get()) Tweens::Fade(*group, 0.0f, 0.5f);
  DeactivateHoldAndRotate();
}

// In immediate mode touches are ignored, so the hint stays until DeactivateImmediateTutorial is
// called first or Deactivate is called directly.
void HoldAndDragTutorial::InputStarted() {
  if (_immediateTutorial) return;
  Deactivate();
  DeactivateHoldAndRotate();
  InfinityTutorialDeactivate();
  _routine.Stop();
}

// The delay is read when a routine reaches its wait, so a wait already running keeps its old
// length.
void HoldAndDragTutorial::ActivateImmediateTutorial() {
  TutorialDelayTime = 0;
  _immediateTutorial = true;
}

void HoldAndDragTutorial::DeactivateImmediateTutorial() {
  _immediateTutorial = false;
  TutorialDelayTime = _initialTutorialDelayTime;
}

void HoldAndDragTutorial::ActivateHoldAndRotate() {
  if (engine::Canvas* canvas = holdAndRotateCanvas.Get()) {
    canvas->SetEnabled(true);
    // The pulsing child is remembered here for DeactivateHoldAndRotate; before the first
    // activation there is none to stop.
    if (canvas->transform()->ChildCount() > 0) _holdAndRotateTransform = canvas->transform()->GetChild(0);
  }
  if (engine::CanvasGroup* group = holdAndRotateCanvasGroup.Get()) Tweens::Fade(*group, 1.0f, 0.5f);
  if (engine::Transform* child = _holdAndRotateTransform.Get())
    Tweens::Scale(*child, 1.1f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void HoldAndDragTutorial::DeactivateHoldAndRotate() {
  if (engine::Canvas* canvas = holdAndRotateCanvas.Get()) canvas->SetEnabled(false);
  if (engine::CanvasGroup* group = holdAndRotateCanvasGroup.Get()) Tweens::Fade(*group, 0.0f, 0.5f);
  // The pulse loops without end, so it has to be killed; otherwise it would keep running under the
  // disabled canvas.
  if (engine::Transform* child = _holdAndRotateTransform.Get()) Tweens::Kill(*child);
}

engine::Routine HoldAndDragTutorial::InfinityRoutine() {
  co_await engine::Wait::Seconds(TutorialDelayTime);
  if (InfinityCanvasController* sign = InfinitySign.Get()) sign->Activate();
}

void HoldAndDragTutorial::InfinityTutorialActivate() {
  // A new id is taken here too, so a gesture still waiting from earlier sees that the handle is
  // not its own and stops the infinity wait when it begins.
  routineId_ = ++nextRoutineId_;
  Keep(StartRoutine(InfinityRoutine()));
}

// Stops whatever the shared handle holds, so a gesture waiting there is cancelled as well.
void HoldAndDragTutorial::InfinityTutorialDeactivate() {
  _routine.Stop();
  if (InfinityCanvasController* sign = InfinitySign.Get()) sign->Deactivate();
}

// Replaces the whole color, alpha included, on the images found from this object down.
void HoldAndDragTutorial::SetColor(engine::Color color) {
  for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(false)) image->SetColor(color);
}

}  // namespace pruxa
