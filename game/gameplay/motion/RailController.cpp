/*
 * Sets the positions of two rails and the widths of their trigger boxes from one saved number, so
 * that rails and triggers always change together through UpdateRailOpening.
 */
#include "game/gameplay/motion/RailController.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/pickups/LevelData.h"

namespace pruxa {

void RailController::UpdateRailOpening() {
  for (int i = 0; i < 2; ++i) {
    if (engine::Transform* rail = rails[i].Get()) {
      engine::Vector3 p = rail->LocalPosition();
      rail->SetLocalPosition({i == 0 ? space : -space, p.y, p.z});
    }
    if (engine::BoxCollider* box = triggers[i].Get()) {
      engine::Vector3 s = box->Size();
      // The box spans the gap plus one unit on each side: a space of 3 puts the rails at 3 and -3
      // and makes the box 8 wide.
      box->SetSize({space * 2 + 2, s.y, s.z});
    }
  }
}

std::string RailController::GetData() { return engine::JsonUtility::ToJson(RailData{space}); }

void RailController::LoadData(const std::string& data) {
  space = LevelData::Read<RailData>(data, "RailController on " + gameObject()->Name()).Space;
  UpdateRailOpening();
}

}  // namespace pruxa
