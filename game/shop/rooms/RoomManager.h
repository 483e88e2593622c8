#pragma once
#include <cstdint>
#include <memory>

#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/core/AssetAddressLoader.h"
#include "game/economy/InventoryIds.h"
#include "game/shop/rooms/RoomController.h"
#include "game/shop/rooms/RoomSOList.h"
#include "game/shop/rooms/RoomSerializable.h"

namespace pruxa {

// Loads each model's room by address under its own object and shows it at her room level.
class RoomManager : public engine::Component {
  ENGINE_TYPE(RoomManager)
 public:
  static constexpr const char* kTag = "[ROOM_MANAGER] ";
  static constexpr const char* SerializablePath = "RoomConfig/default";
  static constexpr const char* RoomSOListPath = "Rooms/RoomSOList";
  static constexpr float RoomCameraTime = 0.75f;
  static inline engine::Ref<RoomManager> Instance;
  static inline engine::Event<RoomController*> OnRoomUpgraded;

  engine::ResRef<RoomSOList> RoomSoList{RoomSOListPath};
  float TweenTime = 0.5f;  // item scale tweens when the level of a shown room changes

  void Awake() override;

  // Returns at once; a new room's template loads in the background. `isUpgrade` plays the upgrade camera move,
  // `loadInstant` switches items without particles or tweens.
  void SetRoom(RoomId id, int roomLevel, bool isUpgrade, bool loadInstant);
  // -1 for a room without a configuration.
  int GetRoomLevelCount(RoomId roomId) const;
  // Hides the room; it stays loaded and the next SetRoom shows it again.
  void CloseRoom();
  void SetRoomFog(bool active);
  void SetRoomCamera(bool tween);
  void SetZoomCamera();
  void SetShopCamera(ItemType itemType);
  void SetRoomLevel(RoomId id, const RoomLevelSerializable& level);

  RoomController* GetActiveRoom() const { return _activeRoom.Get(); }
  // Subscribers run once the room exists (at once when it does); none before the first SetRoom.
  AssetAddressLoader<engine::Template>* GetActiveAssetLoader() const { return _roomControllerAsset.get(); }
  // Read once at creation.
  RoomSerializable& Configuration() { return _roomSerializable; }

 private:
  const RoomIdSerializable* FindRoom(RoomId id) const;
  void OnRoomLoaded(engine::Template* tpl, uint64_t request, RoomId id, const RoomLevelSerializable& level,
                    bool isUpgrade, bool loadInstant);

  engine::Ref<RoomController> _activeRoom;
  std::shared_ptr<AssetAddressLoader<engine::Template>> _roomControllerAsset;
  int _activeRoomLevel = 0;
  bool _roomLoaded = false;
  float _scaleTime = 0;
  uint64_t _request = 0;  // the newest template load; an older completion is dropped
  RoomSerializable _roomSerializable;
};

}  // namespace pruxa
