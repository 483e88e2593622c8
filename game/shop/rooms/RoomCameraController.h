#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// Where a room sits under the loader and the render camera's poses in it (world positions, Euler angles).
struct RoomPositionAndCameraData {
  engine::Vector3 CameraPosition, CameraRotation;
  int CameraFOV = 40;  // every pose of the room films with it
  engine::Vector3 RoomLocalPosition, RoomLocalRotation;
  engine::Vector3 RoomZoomPosition, RoomZoomRotation;  // the close-up before an upgrade
  engine::Vector3 ShopBodyPosition, ShopBodyRotation;
  engine::Vector3 ShopItemPosition, ShopItemRotation;
  engine::Vector3 ShopShoePosition, ShopShoeRotation;
  engine::Vector3 ShopRoomPosition, ShopRoomRotation;
};

// Moves the render camera to the room's poses.
class RoomCameraController : public engine::Component {
  ENGINE_TYPE(RoomCameraController)
 public:
  static constexpr float ShopMoveTime = 1.1f;
  RoomPositionAndCameraData PositionData;

  void SetCameraWithTween(float time);
  void SetCamera();
  void SetZoomCamera();
  void SetBodyCamera();
  void SetItemCamera();
  void SetShoeCamera();
  void SetRoomCamera();
  // The pose of a shop page; pets, hair and the empty type leave the camera where it is.
  void SetShopCamera(ItemType itemType);

 private:
  void Tween(engine::Vector3 position, engine::Vector3 rotation, float time);
};

}  // namespace pruxa
