#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The balance-beam hint: its arrow follows the character's tilt while she walks a beam. The remote switch
// enables it; while it is on, every show and hide reads the switch again.
class BeamTutorialCanvasController : public UiController {
  ENGINE_TYPE(BeamTutorialCanvasController)
 public:
  engine::Ref<engine::Transform> ArrowHolder;

  void OnEnable() override;
  void OnDisable() override;
  void Show() override;
  void Hide() override;
  // Hides only when the canvas is on.
  void HideUi();
  void RemoteSet();
  bool IsActive();
  void Rotate(engine::Quaternion rotation);

 private:
  bool _isActive = true;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
