#pragma once
#include "engine/core/Event.h"

namespace pruxa {

// The rails' shared hit signal: raised on every rail hit, it bounces the legs of the split pose.
class PipeSparkController {
 public:
  static inline engine::StaticEvent<> OnCollisionSplit;
};

}  // namespace pruxa
