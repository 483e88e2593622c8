#pragma once
#include <optional>
#include <vector>

#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "game/economy/InventoryIds.h"
#include "game/shop/rooms/RoomCameraController.h"
#include "game/shop/rooms/RoomFog.h"
#include "game/shop/rooms/RoomItem.h"
#include "game/shop/rooms/RoomSerializable.h"

namespace pruxa {

// How a room wants the scene's directional light.
struct RoomLightData {
  float LightIntensity = 0.7f;
  engine::Vector3 LightDirection{50, 30, 0};  // Euler angles
};

// On a room template's root: shows the items of a level, with scale tweens when the room is already up.
class RoomController : public engine::Component {
  ENGINE_TYPE(RoomController)
 public:
  static constexpr float CameraDelay = 0.8f;        // after an upgrade, before the camera moves back
  static constexpr float UpgradeCameraTime = 1.0f;  // outside the simplified layout

  pruxa::RoomId RoomId = pruxa::RoomId::Default;
  std::optional<RoomLightData> LightData;
  engine::ResRef<engine::Template> Particle;  // the item-appear burst; may be empty
  engine::Ref<RoomCameraController> CameraController;

  void Awake() override { SetComponents(); }

  // Collects the items and the fog below the root, inactive ones too.
  void SetComponents();
  // `scaleTime` 0 (a fresh instance) switches every item at once; `shouldAnim` moves the camera after a while.
  void SetLevel(const RoomLevelSerializable* level, float scaleTime, bool shouldAnim, bool loadInstant);
  void OpenWithTween(engine::Transform& target, engine::Sequence& sequence, float scaleTime);
  void CloseWithTween(engine::Transform& target, engine::Sequence& sequence, float scaleTime);
  void SetFog(bool active);

  int Level() const { return _level; }
  const std::vector<engine::Ref<RoomItem>>& Items() const { return _items; }
  RoomFog* Fog() const { return _roomFog.Get(); }

 private:
  void SpawnParticle(engine::Transform& item);

  std::vector<engine::Ref<RoomItem>> _items;
  engine::Ref<RoomFog> _roomFog;
  int _level = 0;
};

}  // namespace pruxa
