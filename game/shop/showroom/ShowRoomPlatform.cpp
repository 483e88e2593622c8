#include "game/shop/showroom/ShowRoomPlatform.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/SceneSingleton.h"

namespace pruxa {

void ShowRoomPlatform::Awake() {
  if (!ClaimInstance(this, Instance)) return;
  if (_rotateParent) _initialEuler = _rotateParent->LocalEulerAngles();
}

void ShowRoomPlatform::StartRotation(float duration, bool isManual) {
  engine::Log::Info(std::string(kTag) + "StartRotation " + std::to_string(duration) + (isManual ? " manual" : ""));
  engine::Transform* parent = _rotateParent.Get();
  if (!parent || _spin.IsActive()) return;
  const engine::Vector3 euler = parent->LocalEulerAngles();
  _spin = engine::Tweens::Rotate(*parent, {0, euler.y + 360, 0}, duration, engine::RotateMode::FastBeyond360)
              .SetEase(engine::Ease::Linear)
              .SetLoops(-1, engine::LoopType::Restart);
}

void ShowRoomPlatform::StopRotation() {
  engine::Log::Info(std::string(kTag) + "StopRotation");
  _spin = engine::Tween();
  if (engine::Transform* parent = _rotateParent.Get()) {
    engine::Tweens::Kill(*parent);
    parent->SetLocalEulerAngles(_initialEuler);
  }
}

void ShowRoomPlatform::ResetRotation() {
  engine::Log::Info(std::string(kTag) + "ResetRotation");
  StopRotation();
}

void ShowRoomPlatform::SetRotation(int yValue) {
  engine::Log::Info(std::string(kTag) + "SetRotation " + std::to_string(yValue));
  transform()->SetEulerAngles({0, static_cast<float>(yValue), 0});
}

void ShowRoomPlatform::SetDirectSalesJewelOffer(bool state) {
  engine::Log::Info(std::string(kTag) + "SetDirectSalesJewelOffer " + (state ? "true" : "false"));
}

}  // namespace pruxa
