#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/LevelRecords.h"
#include "game/economy/UserActiveGameState.h"
#include "game/modes/endless/PooledObject.h"

namespace engine {
class Transform;
}

namespace pruxa::endless {

// One slot of the stream: a transform kept for the whole run and the pooled objects laid in it now.
class EndlessSegment {
 public:
  explicit EndlessSegment(engine::Transform& parent);

  // Lays the records' objects from the pools under the slot, in local space, dressed in the worn heel.
  void SetSegment(const std::vector<ObjectSerializable>& objects, const UserActiveGameState& state);
  // Returns every object to its pool; the slot's transform stays.
  void FreeSegment();
  engine::Transform* Parent() const { return parent_.Get(); }
  const std::vector<PooledObject>& Objects() const { return objects_; }

 private:
  std::vector<PooledObject> objects_;
  engine::Ref<engine::Transform> parent_;
};

}  // namespace pruxa::endless
