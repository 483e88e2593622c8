#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// The heel stack: pieces under the shoes, counted in whole units of height. A stack that would drop below
// zero fails the level.
class HeelController : public engine::Component {
  ENGINE_TYPE(HeelController)
 public:
  HeelController() = default;

  engine::Event<int> OnHeightChanged;
  engine::Event<int> OnHeightAdded;
  engine::Event<int> OnHeightRemoved;
  engine::Event<int> OnCheckpointHeightAdded;

  int CollectCounter = 0;  // pieces collected in this level
  int LoseCounter = 0;     // pieces lost in this level
  int Height = 0;          // writing it raises nothing

  void AddHeight(int amount);
  // The saved stack of a checkpoint restart; the counters are not touched.
  void AddCheckpointHeight(int amount);
  void RemoveHeight(int amount);
};

}  // namespace pruxa
