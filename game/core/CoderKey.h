#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/core/LevelRecords.h"

namespace pruxa {

// Parallel lists: Keys[i] names the template Parts[i] within one object type.
struct DictSerializer {
  std::vector<int> Keys;
  std::vector<const engine::Template*> Parts;
};

// The key table of one object type.
struct CoderKey {
  ObjectType Type = ObjectType::None;
  DictSerializer Dict;
};

struct CoderKeyList {
  std::vector<CoderKey> CoderKeys;
  // The first table of that type; with none, an error and the first table (nullptr when the list is empty).
  const CoderKey* GetCoderByType(ObjectType type) const;
};

}  // namespace pruxa
