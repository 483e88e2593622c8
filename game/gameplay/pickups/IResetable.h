#pragma once

namespace pruxa {

// Called by the object pool each time it hands a copy out again, so a reused copy starts as new.
class IResetable {
 public:
  virtual ~IResetable() = default;
  virtual void ResetObject() = 0;
};

}  // namespace pruxa
