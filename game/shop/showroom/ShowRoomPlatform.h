#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace pruxa {

// The turntable the showroom model stands on: one endless spin at a time, stopped back to her first facing or
// where she is, and a reset that turns her home before spinning again.
class ShowRoomPlatform : public engine::Component {
  ENGINE_TYPE(ShowRoomPlatform)
 public:
  static constexpr const char* kTag = "[SHOWROOM_PLATFORM] ";
  static constexpr float kTurnSeconds = 10;  // every caller turns her once per 10 s
  static inline engine::Ref<ShowRoomPlatform> Instance;

  // Editor data.
  engine::Ref<engine::Transform> _rotateParent;  // what turns
  engine::Ref<engine::GameObject> DirectSalesJewel;
  float ResetDuration = 0.4f;

  void Awake() override;
  void Start() override;
  // One turn per `duration` seconds until stopped; the simplified layout turns only when the drag rotation asks.
  void StartRotation(float duration, bool isManuelRotater);
  // Stops the spin and puts the model back to her first angles.
  void StopRotation();
  // Stops the spin and leaves her where she is.
  void StopOnPosition();
  void ResetRotation();
  void SetRotation(int yValue);
  void SetDirectSalesJewelOffer(bool state);
  bool IsRotating() const { return _tween.IsPlaying(); }
  bool IsEnable() const { return _isEnable; }

 private:
  void KillSpin();

  engine::Vector3 _initialRotation;
  engine::Tween _tween;
  bool _isEnable = true;
};

}  // namespace pruxa
