#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// A piece of a room switched on and off by the room's level.
class RoomItem : public engine::Component {
  ENGINE_TYPE(RoomItem)
 public:
  std::string ItemIdentifier;  // matched against a level's item list
  bool InstantChange = false;  // switches without tweens, sounds or particles
  bool ParentWithMesh = false;  // the item's own object has a mesh and is scaled with its children
  bool NeedParticle = true;     // plays the appear burst
};

}  // namespace pruxa
