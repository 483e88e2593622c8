/*
 * Answers the showroom's room calls by writing one tagged log line with the arguments, without
 * changing the active room. WhenRoomLoaded is the exception: it calls back before it returns, so
 * callers must be ready for that.
 */
#include "game/shop/RoomManager.h"

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace pruxa {

namespace {
constexpr const char* kTag = "[ROOM_MANAGER] ";
void Say(const std::string& line) { engine::Log::Info(kTag + line); }
std::string Flag(bool b) { return b ? "true" : "false"; }
}  // namespace

void RoomManager::SetRoom(RoomId roomId, int roomLevel, bool isUpgrade, bool loadInstant) {
  Say("SetRoom " + engine::EnumName(roomId) + " " + std::to_string(roomLevel) + " " + Flag(isUpgrade) + " " + Flag(loadInstant));
}
void RoomManager::SetShopCamera(ItemType type) { Say("SetShopCamera " + engine::EnumName(type)); }
void RoomManager::SetRoomFog(bool active) { Say("SetRoomFog " + Flag(active)); }
void RoomManager::CloseRoom() { Say("CloseRoom"); }
void RoomManager::SetRoomAnimations(bool enabled) { Say("SetRoomAnimations " + Flag(enabled)); }
void RoomManager::WhenRoomLoaded(const std::function<void()>& done) {
  // Calling an empty std::function would throw, so an unset callback is passed over.
  if (done) done();
}

}  // namespace pruxa
