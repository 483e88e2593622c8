/*
 * Sends the render camera to the poses stored for one room. SetShopCamera maps an item type to a
 * pose method, and these glide there through Tween, while SetCamera jumps at once. Without a
 * render camera the moves are dropped, but the drag control still gets its hint.
 */
#include "game/shop/rooms/RoomCameraController.h"

#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShowRoomManuelRotation.h"

namespace pruxa {

namespace {
// Callers pass 0 for the body, 1 for items and 2 for shoes.
void Hint(int index) {
  if (ShowRoomManuelRotation* drag = ShowRoomManuelRotation::Instance.Get()) drag->SetUI(index);
}
}  // namespace

void RoomCameraController::Tween(engine::Vector3 position, engine::Vector3 rotation, float time) {
  if (RenderCameraController* camera = RenderCameraController::Instance.Get())
    camera->TweenPositionAndRotation(position, rotation, time, PositionData.CameraFOV);
}

// Glides to the same pose that SetCamera jumps to, in the time the caller gives.
void RoomCameraController::SetCameraWithTween(float time) { Tween(PositionData.CameraPosition, PositionData.CameraRotation, time); }

void RoomCameraController::SetCamera() {
  if (RenderCameraController* camera = RenderCameraController::Instance.Get())
    camera->SetPositionAndRotation(PositionData.CameraPosition, PositionData.CameraRotation, PositionData.CameraFOV);
}

void RoomCameraController::SetZoomCamera() {
  Tween(PositionData.RoomZoomPosition, PositionData.RoomZoomRotation, ShopMoveTime);
}

void RoomCameraController::SetBodyCamera() {
  Tween(PositionData.ShopBodyPosition, PositionData.ShopBodyRotation, ShopMoveTime);
  Hint(0);
}

void RoomCameraController::SetItemCamera() {
  Tween(PositionData.ShopItemPosition, PositionData.ShopItemRotation, ShopMoveTime);
  Hint(1);
}

void RoomCameraController::SetShoeCamera() {
  Tween(PositionData.ShopShoePosition, PositionData.ShopShoeRotation, ShopMoveTime);
  Hint(2);
}

void RoomCameraController::SetRoomCamera() {
  // No hint is sent for this pose, so the drag control keeps the index it was last given.
  Tween(PositionData.ShopRoomPosition, PositionData.ShopRoomRotation, ShopMoveTime);
}

void RoomCameraController::SetShopCamera(ItemType itemType) {
  switch (itemType) {
    case ItemType::SKIN: SetBodyCamera(); break;
    case ItemType::HEELS: SetShoeCamera(); break;
    // These five types share the item pose and hint 1.
    case ItemType::JEWELS:
    case ItemType::BRACELETS:
    case ItemType::HATS:
    case ItemType::BAGS:
    case ItemType::NECKLACE: SetItemCamera(); break;
    case ItemType::ROOM: SetRoomCamera(); break;
    default: break;
  }
}

}  // namespace pruxa
