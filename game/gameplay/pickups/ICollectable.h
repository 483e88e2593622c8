#pragma once
#include "engine/math/Vector3.h"
#include "game/gameplay/pickups/CollectorType.h"

namespace pruxa {

// A pickup the character's collector box (or the pet) takes; it guards itself against a second collection.
class ICollectable {
 public:
  virtual ~ICollectable() = default;
  virtual bool IsCollectable() const = 0;
  virtual void OnCollect(CollectorType collectorType) = 0;
};

// A pickup the pet may fly to.
class IPetCollectable : public ICollectable {
 public:
  virtual engine::Vector3 Position() const = 0;
};

}  // namespace pruxa
