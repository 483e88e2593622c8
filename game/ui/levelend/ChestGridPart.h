#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/directsales/DSColorController.h"
#include "game/economy/directsales/DSSpriteController.h"

namespace pruxa {

class ChestUnlockController;

// One chest of the chest room: closed (breathing while it can be tapped), opened on gems or on the best item.
class ChestGridPart : public engine::Component {
  ENGINE_TYPE(ChestGridPart)
 public:
  engine::Color UnlockedColor{1, 1, 1, 0.45f};
  engine::Ref<engine::Text> GemAmount;
  engine::Ref<engine::Image> BackgroundImage, GemImage, ChestImage, SpecialImage;
  engine::Ref<engine::Button> Button;
  // The closed chest's tile when no campaign dresses it.
  engine::Ref<engine::Sprite> TileSprite;
  // The campaign's colour and tile of a closed chest.
  engine::Ref<pruxa::DSColorController> DSColorController;
  engine::Ref<pruxa::DSSpriteController> DSSpriteController;

  void Start() override;
  void OnDisable() override;

  void SetController(ChestUnlockController& controller) { controller_ = &controller; }
  void SetLocked();
  void SetGemData(int cashAmount);
  void SetSpecial(engine::Sprite* specialSprite);
  void SetButtonInteractable(bool active);
  bool IsOpened() const { return opened_; }
  bool IsPulsing() const { return pulseRoutine_.IsRunning(); }

 private:
  engine::Routine Pulse();
  void StopPulse();
  void ShowOpened();

  engine::Ref<ChestUnlockController> controller_;
  bool opened_ = false;
  engine::RoutineHandle pulseRoutine_;
};

}  // namespace pruxa
