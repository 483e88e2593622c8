/*
 * Turns a room id and level into a visible room. SetRoom looks the level up in the configuration
 * read by Awake, then either hands it to the room already up or starts loading another template. A
 * finished load goes to OnRoomLoaded, which instantiates the template, makes it the active room
 * and applies the level. Each load takes a new request number, and a completion whose number is no
 * longer the newest is dropped. The fog and camera calls go to the active room and do nothing
 * while there is none, as during a load.
 */
#include "game/shop/rooms/RoomManager.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/storage/JsonUtility.h"
#include "game/core/AssetAddressUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/shop/rooms/RoomCameraController.h"

namespace pruxa {

namespace {
// The event is a static member, so its subscribers are not removed with a manager; this reset
// clears them.
engine::StaticReset resetUpgraded([] { RoomManager::OnRoomUpgraded.Clear(); });
}  // namespace

// When the instance claim fails, or the document is missing or does not parse, the configuration
// stays empty: GetRoomLevelCount then gives -1 and SetRoom stops at its first lookup.
void RoomManager::Awake() {
  if (!ClaimInstanceLoudly(this, Instance)) return;
  const auto* text = engine::Resources::Load<engine::TextAsset>(SerializablePath);
  if (!text) {
    engine::Log::Error(std::string("Room configuration ") + SerializablePath + " is missing");
    return;
  }
  auto parsed = engine::JsonUtility::FromJson<RoomSerializable>(text->Text());
  if (!parsed) {
    engine::Log::Error(std::string("Room configuration ") + SerializablePath + " does not parse");
    return;
  }
  _roomSerializable = std::move(*parsed);
}

const RoomIdSerializable* RoomManager::FindRoom(RoomId id) const {
  for (const RoomIdSerializable& room : _roomSerializable.roomSerializableList)
    if (room.roomId == id) return &room;
  return nullptr;
}

int RoomManager::GetRoomLevelCount(RoomId roomId) const {
  const RoomIdSerializable* room = FindRoom(roomId);
  return room ? static_cast<int>(room->levelSerializable.size()) : -1;
}

void RoomManager::SetRoom(RoomId id, int roomLevel, bool isUpgrade, bool loadInstant) {
  const auto flag = [](bool b) { return b ? " true" : " false"; };
  engine::Log::Info(std::string(kTag) + "SetRoom " + engine::EnumName(id) + " " + std::to_string(roomLevel) + flag(isUpgrade) +
                    flag(loadInstant));
  // Undoes CloseRoom before anything is checked, so a hidden room comes back even when the request
  // fails further down.
  if (RoomController* active = _activeRoom.Get()) active->gameObject()->SetActive(true);
  const std::string name = engine::EnumName(id);
  const RoomIdSerializable* room = FindRoom(id);
  if (!room) {
    engine::Log::Error("Room: " + name + " does not exists");
    return;
  }
  const RoomLevelSerializable* level = nullptr;
  for (const RoomLevelSerializable& l : room->levelSerializable)
    if (l.level == roomLevel) level = &l;
  if (!level) {
    engine::Log::Error("Room: " + name + " does not have level: " + std::to_string(roomLevel));
    // Falls back to the level whose number equals the count: with levels 1 to 4, a request for 9
    // shows 4. With a gap, such as 1, 2 and 4, the count 3 matches nothing and the method gives
    // up.
    const int count = GetRoomLevelCount(id);
    for (const RoomLevelSerializable& l : room->levelSerializable)
      if (l.level == count) level = &l;
    engine::Log::Error("Room Max Level Loaded: " + name + ":" + std::to_string(roomLevel));
    if (!level) {
      engine::Log::Error("Room: " + name + " has no level " + std::to_string(count) + "; the room is left as it is");
      return;
    }
  }
  _scaleTime = TweenTime;

  RoomController* active = _activeRoom.Get();
  if (!active || active->RoomId != id) {
    const RoomSOList* list = RoomSoList.Get();
    const RoomSO* so = list ? list->Find(id) : nullptr;
    if (!so) {
      engine::Log::Error("Room: " + name + " has no template in the room list; the room is left as it is");
      return;
    }
    // The old room goes only after the new one's entry was found in the list, so a failed lookup
    // keeps it on screen.
    if (active) engine::Destroy(*active->gameObject());
    _activeRoom = nullptr;
    if (_roomControllerAsset) _roomControllerAsset->Release();
    _roomLoaded = false;
    // A new loader every time: the old one's asset was let go, even when both rooms share the template.
    _roomControllerAsset = AssetAddressLoader<engine::Template>::Create();
    _roomControllerAsset->AddressAtRef(so->RoomController).Load();
    const uint64_t request = ++_request;
    engine::Ref<RoomManager> self(this);
    const engine::AssetRef<engine::Template> reference = so->RoomController;
    // A copy, not the pointer: the load can finish after this call, and Configuration() lets
    // callers change the list in the meantime.
    const RoomLevelSerializable wanted = *level;
    _roomControllerAsset->Subscribe([self, request, id, wanted, isUpgrade, loadInstant, reference](engine::Template* tpl) {
      if (!self || request != self->_request) {
        // A newer request replaced this one while it loaded: its count goes back and nothing is shown.
        if (tpl) AssetAddressUtility::ReleaseAsset(reference);
        return;
      }
      self->OnRoomLoaded(tpl, request, id, wanted, isUpgrade, loadInstant);
    });
    return;
  }
  // The same room stays and its items change over TweenTime. This path neither raises
  // OnRoomUpgraded nor records the level; SetRoomLevel does both.
  if (_roomLoaded) active->SetLevel(level, _scaleTime, isUpgrade, loadInstant);
}

void RoomManager::OnRoomLoaded(engine::Template* tpl, uint64_t, RoomId id, const RoomLevelSerializable& level,
                               bool isUpgrade, bool loadInstant) {
  if (!tpl) {
    engine::Log::Error("Room: " + engine::EnumName(id) + " template did not load");
    return;
  }
  _roomLoaded = true;
  engine::GameObject* go = engine::Instantiate(*tpl, transform());
  _activeRoom = go->GetComponent<RoomController>();
  RoomController* room = _activeRoom.Get();
  if (!room) {
    engine::Log::Error("Room: " + engine::EnumName(id) + " template has no RoomController");
    return;
  }
  // Recorded before SetRoomLevel below, which returns on an equal level, so the first showing of a
  // room raises no OnRoomUpgraded.
  _activeRoomLevel = level.level;
  _scaleTime = 0;
  room->SetComponents();
  room->SetLevel(&level, _scaleTime, isUpgrade, loadInstant);
  SetRoomLevel(id, level);
}

// Announces a change of level on the active room: with 2 recorded, a call with 3 raises the event
// once and a repeat with 3 does nothing. Subscribers run before the new level is recorded.
void RoomManager::SetRoomLevel(RoomId id, const RoomLevelSerializable& level) {
  RoomController* room = _activeRoom.Get();
  if (!room || room->RoomId != id || level.level == _activeRoomLevel) return;
  OnRoomUpgraded.Raise(room);
  _activeRoomLevel = level.level;
}

void RoomManager::CloseRoom() {
  if (RoomController* room = _activeRoom.Get()) room->gameObject()->SetActive(false);
}

void RoomManager::SetRoomFog(bool active) {
  if (RoomController* room = _activeRoom.Get()) room->SetFog(active);
}

void RoomManager::SetRoomCamera(bool tween) {
  RoomController* room = _activeRoom.Get();
  RoomCameraController* camera = room ? room->CameraController.Get() : nullptr;
  if (!camera) return;
  tween ? camera->SetCameraWithTween(RoomCameraTime) : camera->SetCamera();
}

void RoomManager::SetZoomCamera() {
  RoomController* room = _activeRoom.Get();
  if (RoomCameraController* camera = room ? room->CameraController.Get() : nullptr) camera->SetZoomCamera();
}

void RoomManager::SetShopCamera(ItemType itemType) {
  RoomController* room = _activeRoom.Get();
  if (RoomCameraController* camera = room ? room->CameraController.Get() : nullptr) camera->SetShopCamera(itemType);
}

}  // namespace pruxa
