#include "game/shop/showroom/ShowRoomManuelRotation.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/SceneSingleton.h"

namespace pruxa {

void ShowRoomManuelRotation::Awake() { ClaimInstance(this, Instance); }

void ShowRoomManuelRotation::SetEnable(bool flag) {
  enabled_ = flag;
  engine::Log::Info(std::string(kTag) + "SetEnable " + (flag ? "true" : "false"));
}

void ShowRoomManuelRotation::SetUI(int index) {
  lastHint_ = index;
  engine::Log::Info(std::string(kTag) + "SetUI " + std::to_string(index));
}

}  // namespace pruxa
