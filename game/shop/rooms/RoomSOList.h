#pragma once
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/storage/JsonRecord.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// A room and the address of its object template.
struct RoomSO {
  pruxa::RoomId RoomId = pruxa::RoomId::Default;
  engine::AssetRef<engine::Template> RoomController;
};
ENGINE_JSON(RoomSO, RoomId, RoomController)

// Which template each room loads.
class RoomSOList : public engine::DataAsset {
  ENGINE_TYPE(RoomSOList)
 public:
  std::vector<RoomSO> RoomSOAssetReferences;

  const RoomSO* Find(pruxa::RoomId id) const {
    for (const RoomSO& so : RoomSOAssetReferences)
      if (so.RoomId == id) return &so;
    return nullptr;
  }
};
ENGINE_JSON(RoomSOList, RoomSOAssetReferences)

}  // namespace pruxa
