#include "game/shop/showroom/ShowRoomPlatform.h"

#include "engine/tween/Tweens.h"
#include "game/core/GameConstants.h"
#include "game/core/SceneSingleton.h"

namespace pruxa {

void ShowRoomPlatform::Awake() { ClaimInstance(this, Instance); }

// Its references are filled in after it wakes, so her first facing is taken when the scene starts.
void ShowRoomPlatform::Start() {
  if (_rotateParent) _initialRotation = _rotateParent->LocalEulerAngles();
  _isEnable = !GameConstants::IsV2Simplified();
}

void ShowRoomPlatform::StartRotation(float duration, bool isManuelRotater) {
  if (!_isEnable && !isManuelRotater) return;
  engine::Transform* parent = _rotateParent.Get();
  if (!parent) return;
  // A second call only keeps the one spin playing: two spins would add up and speed her up.
  if (!_tween.IsActive()) {
    const engine::Vector3 euler = parent->LocalEulerAngles();
    _tween = engine::Tweens::Rotate(*parent, {0, euler.y + 360, 0}, duration, engine::RotateMode::FastBeyond360)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Restart);
  }
  _tween.Play();
}

void ShowRoomPlatform::KillSpin() {
  _tween.Kill();
  _tween = engine::Tween();
}

void ShowRoomPlatform::StopRotation() {
  StopOnPosition();
  if (engine::Transform* parent = _rotateParent.Get()) parent->SetLocalEulerAngles(_initialRotation);
}

void ShowRoomPlatform::StopOnPosition() {
  if (engine::Transform* parent = _rotateParent.Get()) engine::Tweens::Kill(*parent);
  KillSpin();
}

void ShowRoomPlatform::ResetRotation() {
  KillSpin();
  engine::Transform* parent = _rotateParent.Get();
  if (!parent) return;
  engine::Tweens::LocalRotate(*parent, {0, 0, 0}, ResetDuration).OnComplete([self = engine::Ref<ShowRoomPlatform>(this)] {
    if (self) self->StartRotation(kTurnSeconds, false);
  });
}

void ShowRoomPlatform::SetRotation(int yValue) { transform()->SetEulerAngles({0, static_cast<float>(yValue), 0}); }

void ShowRoomPlatform::SetDirectSalesJewelOffer(bool state) {
  if (engine::GameObject* jewel = DirectSalesJewel.Get()) jewel->SetActive(state);
}

}  // namespace pruxa
