#pragma once
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Drives the scene's hand hint on the first level: a sideways drag starts when the level is built (after the
// hint's own delay) and the tap that starts the level ends it.
class FirstLevelDragHint : public engine::Component {
  ENGINE_TYPE(FirstLevelDragHint)
 public:
  float Height = 0.3f;  // where the hand drags, as a fraction of the screen height

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLevelInitialized();
  void OnLevelStart();

  bool listening_ = false;
  bool shown_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
