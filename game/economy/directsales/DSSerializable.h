#pragma once
#include <vector>

#include "engine/assets/ResRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/storage/JsonUtility.h"
#include "game/economy/DSManager.h"

namespace pruxa {

// One campaign's look of a skinned element; a list holds one per campaign, `None` for the default look.
struct DSColorSerializable {
  DSType Type = DSType::None;
  engine::Color Color = engine::Color::White();
};
ENGINE_JSON(DSColorSerializable, Type, Color)

struct DSPositionSerializable {
  DSType Type = DSType::None;
  engine::Vector2 Position, Size;
};
ENGINE_JSON(DSPositionSerializable, Type, Position, Size)

struct DSSpriteSerializable {
  DSType Type = DSType::None;
  engine::ResRef<engine::Sprite> Sprite;
  engine::Vector2 Position, Size;
};
ENGINE_JSON(DSSpriteSerializable, Type, Sprite, Position, Size)

struct DSObjectGroupSerializable {
  DSType Type = DSType::None;
  std::vector<engine::Ref<engine::GameObject>> ObjectList;

  void SetActivity(bool state) const {
    for (const auto& object : ObjectList)
      if (object) object->SetActive(state);
  }
};

// The first entry of `type` in a look list, or none.
template <class Entry>
const Entry* FindLook(const std::vector<Entry>& list, DSType type) {
  for (const Entry& entry : list)
    if (entry.Type == type) return &entry;
  return nullptr;
}

}  // namespace pruxa
