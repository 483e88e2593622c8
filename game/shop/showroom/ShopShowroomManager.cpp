/*
 * Switches the parts of the showroom stage on and off and moves the model with her platform
 * between a resting and a raised position. Screens open and close the camera and pick a backdrop
 * through small calls that skip any part left empty. The raised view runs in pairs:
 * SetRoomItemSelection lifts and CloseRoomItemSelection lowers, with one flag making repeated
 * calls harmless. Both share a single tween sequence, so a new move replaces the one still
 * running.
 */
#include "game/shop/showroom/ShopShowroomManager.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstants.h"
#include "game/core/SceneSingleton.h"
#include "game/shop/rooms/RoomAnimationController.h"
#include "game/shop/showroom/ShowRoomManuelRotation.h"
#include "game/shop/showroom/ShowRoomPlatform.h"

namespace pruxa {

void ShopShowroomManager::Awake() { ClaimInstanceLoudly(this, Instance); }

// The stage starts closed: no camera films it until a screen opens it.
void ShopShowroomManager::Start() {
  RememberPositions();
  CloseShowRoomCamera();
}

void ShopShowroomManager::RememberPositions() {
  // Measured once, by Start or by the first raise, whichever comes first. Measuring again while
  // she is raised would take the raised spot for the resting one, and each lift would then climb
  // higher.
  if (_positionsKnown) return;
  _positionsKnown = true;
  // The simplified room is close to the camera, so she rises less there.
  const engine::Vector3 lift = engine::Vector3::Up() / (GameConstants::IsV2Simplified() ? 10.0f : 5.0f);
  if (engine::GameObject* cylinder = CylinderPlatform.Get()) _itemInitialCylinderPosition = cylinder->transform()->Position();
  if (engine::GameObject* character = Character.Get()) _itemInitialCharacterPosition = character->transform()->Position();
  _itemSelectingCylinderPosition = _itemInitialCylinderPosition + lift;
  _itemSelectingCharacterPosition = _itemInitialCharacterPosition + lift;
}

void ShopShowroomManager::Say(const std::string& line) { engine::Log::Info(std::string(kTag) + line); }

void ShopShowroomManager::Show(const engine::Ref<engine::GameObject>& go, bool state) {
  if (engine::GameObject* object = go.Get()) object->SetActive(state);
}

void ShopShowroomManager::OpenShowRoomCamera(bool platformState) {
  Show(ShowRoomCamera, true);
  Show(CylinderPlatform, platformState);
  Show(ShopItemHolder, true);
}

// The platform is left as it is; the next OpenShowRoomCamera sets it from its argument.
void ShopShowroomManager::CloseShowRoomCamera() {
  Say("ShowRoomClosed");
  Show(ShowRoomCamera, false);
  Show(ShopItemHolder, false);
}

bool ShopShowroomManager::IsCameraOpen() const { return ShowRoomCamera && ShowRoomCamera->ActiveSelf(); }

void ShopShowroomManager::ActivateBackground(bool state) { Show(CollectableBackground, state); }
void ShopShowroomManager::ActivateFashionWeekBackground(bool state) { Show(FashionWeekBackground, state); }

// The bonus-level backdrop is a whole set of its own: the stage's platform and light would stand in it.
void ShopShowroomManager::ActivateBonusLevelBackground(bool state) {
  // Passing false turns the platform and the light on, whatever state they were in before.
  Show(BonusLevelBackground, state);
  Show(CylinderPlatform, !state);
  Show(MainLight, !state);
}

void ShopShowroomManager::ActivateCharacter(bool state) { Show(Character, state); }
void ShopShowroomManager::SetShopItemHolderAs(bool state) { Show(ShopItemHolder, state); }

// The campaign decorations have no controller on this stage yet; the type is logged for the screens that ask.
void ShopShowroomManager::SetDirectSalesItem(DSType dsType) { Say("SetDirectSalesItem " + engine::EnumName(dsType)); }

void ShopShowroomManager::Lift(engine::Vector3 cylinderTo, engine::Vector3 characterTo, float seconds, bool raise) {
  // The old sequence goes first, or two tweens would pull the same transforms towards different
  // places.
  _itemSectionSequence.Kill();
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (engine::GameObject* cylinder = CylinderPlatform.Get()) {
    engine::Tween move = engine::Tweens::Move(*cylinder->transform(), cylinderTo, seconds);
    if (raise) move.SetEase(engine::Ease::InOutQuad);
    sequence.Join(move);
  }
  engine::GameObject* character = Character.Get();
  // The follow-up work hangs on the model's tween, so without a model the platform still moves but
  // no turntable starts, no drag is enabled and the platform is not hidden afterwards.
  if (!character) {
    _itemSectionSequence = sequence;
    return;
  }
  engine::Tween move = engine::Tweens::Move(*character->transform(), characterTo, seconds);
  if (raise) move.SetEase(engine::Ease::InOutQuad);
  engine::Ref<ShopShowroomManager> self(this);
  // The turntable and the drag wait until she is fully up. On the way down the platform is hidden
  // at the end, so it stays visible while it sinks; the captured reference is checked because the
  // stage may be gone by then.
  move.OnComplete([self, raise] {
    if (raise) {
      if (ShowRoomPlatform* platform = ShowRoomPlatform::Instance.Get()) platform->StartRotation(ShowRoomPlatform::kTurnSeconds, false);
      if (ShowRoomManuelRotation* drag = ShowRoomManuelRotation::Instance.Get()) drag->SetEnable(true);
    } else if (self) {
      Show(self->CylinderPlatform, false);
    }
  });
  sequence.Join(move);
  _itemSectionSequence = sequence;
}

void ShopShowroomManager::SetRoomItemSelection() {
  if (_itemSelecting) return;
  _itemSelecting = true;
  RememberPositions();
  // Closing the raised view does not switch the room controller back on; the Empty pose of
  // SetAnimationStateShowRoom does that.
  if (RoomAnimationController* room = RoomAnimationController::Instance.Get()) room->SetEnable(false);
  // Shown before the move, since the last lowering may have hidden it. Lift then kills any
  // lowering still running, whose end would hide it again.
  Show(CylinderPlatform, true);
  Lift(_itemSelectingCylinderPosition, _itemSelectingCharacterPosition, kRaiseSeconds, true);
}

void ShopShowroomManager::CloseRoomItemSelection() {
  if (!_itemSelecting) return;
  _itemSelecting = false;
  // A close during the one-second raise must end that raise first, or its completion would start
  // the turntable and the drag after they are stopped below.
  _itemSectionSequence.Kill();
  if (ShowRoomPlatform* platform = ShowRoomPlatform::Instance.Get()) platform->StopRotation();
  if (ShowRoomManuelRotation* drag = ShowRoomManuelRotation::Instance.Get()) drag->SetEnable(false);
  Lift(_itemInitialCylinderPosition, _itemInitialCharacterPosition, kLowerSeconds, false);
}

}  // namespace pruxa
