#pragma once
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Material.h"

namespace pruxa {

// One colour of the door puzzle: how its doors and its buttons look.
class DoorColor : public engine::DataAsset {
  ENGINE_TYPE(DoorColor)
 public:
  engine::AssetHandle<engine::Material> DoorMaterial;
  engine::AssetHandle<engine::Material> ButtonMaterial;
};

// The ordered colour table of the door puzzle; a colour key is an index into it.
class DoorColorSerializer : public engine::DataAsset {
  ENGINE_TYPE(DoorColorSerializer)
 public:
  std::vector<engine::Ref<DoorColor>> colors;

  // The colour's index, -1 when it is not in the table.
  int GetKey(const DoorColor* color) const;
  // The entry at `key`; entry 0 for any key outside the table (null for an empty table).
  DoorColor* GetColor(int key) const;
};

}  // namespace pruxa
