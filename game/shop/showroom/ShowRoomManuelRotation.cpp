/*
 * Lets the player turn the model by dragging and hands her back to the turntable after a pause. A
 * press stops the turntable, Update turns pointer movement into a target yaw, FixedUpdate eases
 * the model towards it, and a release adds a short swing. Input counts only while enabled, which
 * SetEnable allows in the simplified layout alone. Drag hints are shown until the first press.
 */
#include "game/shop/showroom/ShowRoomManuelRotation.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstants.h"
#include "game/core/SceneSingleton.h"
#include "game/shop/showroom/ShopShowroomManager.h"
#include "game/shop/showroom/ShowRoomPlatform.h"

namespace pruxa {

namespace {
void StopTurntableWhereSheIs() {
  if (ShowRoomPlatform* platform = ShowRoomPlatform::Instance.Get()) platform->StopOnPosition();
}
}  // namespace

void ShowRoomManuelRotation::Awake() {
  if (!ClaimInstance(this, Instance)) return;
  _canvas = GetComponent<engine::Canvas>();
}

// The stage's references are filled in after its components wake, so they are taken when the scene starts.
void ShowRoomManuelRotation::Start() {
  if (ShopShowroomManager* stage = ShopShowroomManager::Instance.Get()) {
    _rotateParent = stage->GetRotateParent();
    _uiList = stage->GetRotationUis();
  }
  // The same closed state as SetEnable(false), but set directly, because SetEnable does nothing
  // outside the simplified layout.
  if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  if (engine::GameObject* blocker = PreventerBackground.Get()) blocker->SetActive(true);
}

// Only the simplified layout turns her by hand.
bool ShowRoomManuelRotation::Allowed() const { return GameConstants::IsV2Simplified(); }

float ShowRoomManuelRotation::PointerX() const { return engine::Input::MousePosition().x; }

void ShowRoomManuelRotation::SetEnable(bool flag) {
  if (!Allowed()) return;
  _isEnable = flag;
  if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(flag);
  if (engine::GameObject* blocker = PreventerBackground.Get()) blocker->SetActive(!flag);
  if (!flag) {
    _onTouch = false;
    CloseUI();
    _rotation = 0;
  }
}

void ShowRoomManuelRotation::CloseUI() {
  if (!Allowed()) return;
  for (const engine::Ref<engine::GameObject>& ui : _uiList)
    if (engine::GameObject* go = ui.Get()) go->SetActive(false);
}

void ShowRoomManuelRotation::OpenUI(int state) {
  if (!Allowed() || !_isEnable || _isUIClosed) return;
  // A number with no hint in the list is ignored, negative ones included.
  if (state < 0 || state >= static_cast<int>(_uiList.size())) return;
  if (engine::GameObject* go = _uiList[static_cast<size_t>(state)].Get()) go->SetActive(true);
}

void ShowRoomManuelRotation::SetUI(int state) {
  lastHint_ = state;
  // Closing the others first keeps at most one hint open.
  CloseUI();
  OpenUI(state);
}

void ShowRoomManuelRotation::MouseDown() {
  if (!_isEnable) return;
  if (!_isUIClosed) {
    CloseUI();
    _isUIClosed = true;  // the hints have taught the drag: they stay closed until the game starts again
  }
  _onTouch = true;
  // The turntable must stop before the yaw is read, so the drag starts from where she really
  // stands.
  StopTurntableWhereSheIs();
  if (engine::Transform* parent = _rotateParent.Get()) _rotation = parent->LocalEulerAngles().y;
  _lastPointerX = PointerX();
  _time = 0;
}

void ShowRoomManuelRotation::MouseUp() {
  if (!_isEnable) return;
  _onTouch = false;
  engine::Transform* parent = _rotateParent.Get();
  if (!parent) return;
  const float yaw = parent->LocalEulerAngles().y;
  // Carries on in the direction of the drag: _isRight means the yaw was falling or level, so the
  // swing subtracts. From a yaw of 100 it ends at 100 minus or plus kSwingDegrees.
  const float end = _isRight ? yaw - kSwingDegrees : yaw + kSwingDegrees;
  engine::Tweens::LocalRotate(*parent, {0, end, 0}, kSwingSeconds).SetEase(engine::Ease::OutCubic);
}

void ShowRoomManuelRotation::Update() {
  if (!_isEnable || !_onTouch) return;
  engine::Transform* parent = _rotateParent.Get();
  if (!parent) return;
  const float x = PointerX();
  // The target starts from her present yaw, not the last target. If Sense were 0.5, a yaw of 90
  // and a pointer moving from 200 to 220 would give 80.
  _rotation = parent->LocalEulerAngles().y - (x - _lastPointerX) * Sense;
  _lastPointerX = x;
}

void ShowRoomManuelRotation::FixedUpdate() {
  if (!_isEnable) return;
  if (_onTouch) {
    engine::Transform* parent = _rotateParent.Get();
    // With the button up she stays still, even if no release event has arrived.
    if (!parent || !engine::Input::GetMouseButton(0)) return;
    const engine::Vector3 euler = parent->LocalEulerAngles();
    _isRight = _rotation <= euler.y;
    parent->SetLocalEulerAngles({euler.x, engine::Mathf::Lerp(euler.y, _rotation, kFollow), euler.z});
    return;
  }
  // Time counts only while she is not touched, so the wait set to zero by a press begins at the
  // release. Once it has passed, StartRotation is called on every fixed step until the timer is
  // reset or the drag is disabled.
  _time += engine::Time::FixedDeltaTime();
  if (_time > _waitTime)
    if (ShowRoomPlatform* platform = ShowRoomPlatform::Instance.Get()) platform->StartRotation(ShowRoomPlatform::kTurnSeconds, true);
}

void ShowRoomManuelRotation::SetCharacterTurnBack() {
  // Gives her a full wait at the front before the turntable may start again. It is then stopped so
  // that it does not work against the turn to yaw 180.
  _time = 0;
  StopTurntableWhereSheIs();
  if (engine::Transform* parent = _rotateParent.Get())
    engine::Tweens::LocalRotate(*parent, {0, 180, 0}, kSwingSeconds).SetEase(engine::Ease::OutCubic);
}

}  // namespace pruxa
