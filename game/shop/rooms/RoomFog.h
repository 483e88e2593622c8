#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace pruxa {

// The veil in front of a room's back: slid in while the shop shows her clothes, away in the room view.
class RoomFog : public engine::Component {
  ENGINE_TYPE(RoomFog)
 public:
  static constexpr float ShowDuration = 0.75f, HideDuration = 0.45f;
  engine::Vector3 HidePosition, ShowPosition;  // local

  void ActivateFog();
  void DisableFog();
  bool IsShown() const { return _fogState; }

 private:
  bool _fogState = false;  // hidden, whatever the template shows
  engine::Tween _fogTween;
};

}  // namespace pruxa
