#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// A challenge checkpoint: the first time her body passes it with a second chance in hand it lights up, turns its
// panels open and becomes the place a restart after the second chance begins, with `HeelPartNumber` heels.
class CheckpointController : public engine::Component {
  ENGINE_TYPE(CheckpointController)
 public:
  static constexpr float kTurnSeconds = 0.5f;

  bool IsOpen = false;
  int HeelPartNumber = 5;
  std::vector<engine::Ref<engine::Transform>> HeartPanels;
  std::vector<engine::Ref<engine::Transform>> Lambs;  // each lamp's first child is its light, its parent tilts

  void OnTriggerEnter(engine::Collider& other) override;
  // Whether the challenge manager already holds this checkpoint (within one unit).
  bool ControlIsCheckPointSame() const;
  void OpenLambs();
  void OpenPanel();
};

}  // namespace pruxa
