#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/motion/SplitController.h"

namespace pruxa {

// Sizes the character's pickup box: wider while split (the legs apart on two rails), thin boxes along the
// heels while on a zipline.
class CollectorColliderController : public engine::Component {
  ENGINE_TYPE(CollectorColliderController)
 public:
  engine::Ref<engine::BoxCollider> defaultCollectorCollider;
  std::vector<engine::Ref<engine::BoxCollider>> ziplineColliders;
  engine::Vector3 normalCenter, normalScale{1, 1, 1};
  engine::Vector3 splitCenter, splitScale{1, 1, 1};

  void OnEnable() override;
  void OnDisable() override;

  void SwitchToZiplineCollider();
  void SwitchBackToNormalCollider();
  bool UsingZiplineColliders() const { return usingZiplineColliders_; }
  // Handlers of the split controller's split and unsplit.
  void ScaleColliderSplit();
  void ScaleColliderNormal();

 private:
  int HeelHeight() const;

  engine::Ref<pruxa::HeelController> heelController_;
  engine::Ref<SplitController> splitController_;
  bool usingZiplineColliders_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
