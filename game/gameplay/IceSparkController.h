#pragma once

namespace pruxa {

// The ice sparks' shared sound switch: the slide sound may play while it is set.
class IceSparkController {
 public:
  static inline bool SoundAvailable = false;
};

}  // namespace pruxa
