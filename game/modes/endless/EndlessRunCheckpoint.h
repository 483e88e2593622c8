#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace pruxa::endless {

// The endless run's gate: the first thing through it starts the speed-up, lays its panels flat and lights and
// swings its lamps.
class EndlessRunCheckpoint : public engine::Component {
  ENGINE_TYPE(EndlessRunCheckpoint)
 public:
  static constexpr float kTurnSeconds = 0.5f;

  // Editor data.
  std::vector<engine::Ref<engine::Transform>> _heartPanelList;
  std::vector<engine::Ref<engine::Transform>> _lambList;

  void OnTriggerEnter(engine::Collider& other) override;
  void OpenPanel();
  void OpenLamp();
  bool IsOpen() const { return isOpen_; }

 private:
  bool isOpen_ = false;
};

}  // namespace pruxa::endless
