#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/runner/InputModule.h"

namespace pruxa {

// Touch steering in raw pixels; the press position is dragged along so Offset never exceeds MaxOffset.
class FreeTouchInputModule : public InputModule {
  ENGINE_TYPE(FreeTouchInputModule)
 public:
  void Update() override { TrackPointer(); }

 protected:
  void Measure(engine::Vector2 p) override;

 private:
  void CheckMaxOffset(engine::Vector2 p);
};

}  // namespace pruxa
