#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class MeshRenderer;
}

namespace pruxa {

// The ground under the start, dressed like the first segment of each level built.
class DefaultGroundUpdater : public engine::Component {
  ENGINE_TYPE(DefaultGroundUpdater)
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Ground renderer i takes the shared materials of the first segment's active renderer i.
  void UpdateGround();

 private:
  std::vector<engine::Ref<engine::MeshRenderer>> renderers_;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
