#pragma once
#include <vector>

#include "engine/tween/Tween.h"

namespace pruxa {

// One step of the in-run board's animation queue: a tween and those played together with it, held paused until
// the step reaches the head of the queue.
struct ManualSequence {
  engine::Tween TweenToPlay;
  std::vector<engine::Tween> TweensToJoin;
  bool Started = false;
};

}  // namespace pruxa
