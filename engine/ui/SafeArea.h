#pragma once
#include "engine/core/Component.h"

namespace engine {

// Fits its rect to the screen's safe area (anchors = safe edges / screen size, offsets 0), on enable and on every
// screen change; IgnoreTop and IgnoreBottom keep that edge at the screen's.
class SafeArea : public Component {
  ENGINE_TYPE(SafeArea)
  bool IgnoreTop() const { return ignoreTop_; }
  void SetIgnoreTop(bool v) { ignoreTop_ = v; }
  bool IgnoreBottom() const { return ignoreBottom_; }
  void SetIgnoreBottom(bool v) { ignoreBottom_ = v; }
  void Apply();
  void OnEnable() override { Apply(); }

 private:
  bool ignoreTop_ = false;
  bool ignoreBottom_ = false;
};

}  // namespace engine
