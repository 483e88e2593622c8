#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace pruxa {

// The turntable the showroom model stands on. So far the turns the showroom and the screens ask for, logged;
// the reset tween and the direct-sales stand come with the stage.
class ShowRoomPlatform : public engine::Component {
  ENGINE_TYPE(ShowRoomPlatform)
 public:
  static constexpr const char* kTag = "[SHOWROOM_PLATFORM] ";
  static inline engine::Ref<ShowRoomPlatform> Instance;

  engine::Ref<engine::Transform> _rotateParent;  // editor data: what turns

  void Awake() override;
  // One turn per `duration` seconds until stopped.
  void StartRotation(float duration, bool isManual);
  // Stops the turn and puts the model back to her first angles.
  void StopRotation();
  void ResetRotation();
  void SetRotation(int yValue);
  void SetDirectSalesJewelOffer(bool state);
  bool IsRotating() const { return _spin.IsActive(); }

 private:
  engine::Vector3 _initialEuler;
  engine::Tween _spin;
};

}  // namespace pruxa
