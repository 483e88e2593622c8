/*
 * Reshapes the pickup area to the character's pose. Split and unsplit events resize the default
 * box, while the zipline calls swap that box for a set of boxes sized from the heel height. Both
 * use the height at the moment of the switch, so a later change of height shows only at the next
 * one.
 */
#include "game/gameplay/pickups/CollectorColliderController.h"

#include "game/gameplay/heels/HeelController.h"

namespace pruxa {

void CollectorColliderController::OnEnable() {
  heelController_ = GetComponentInParent<pruxa::HeelController>(true);
  splitController_ = GetComponentInParent<SplitController>(true);
  if (splitController_) {
    subscriptions_.Add(splitController_->OnSplit, this, &CollectorColliderController::ScaleColliderSplit);
    subscriptions_.Add(splitController_->OnUnsplit, this, &CollectorColliderController::ScaleColliderNormal);
  }
}

void CollectorColliderController::OnDisable() {
  if (!splitController_) return;
  subscriptions_.Clear();
}

int CollectorColliderController::HeelHeight() const {
  const pruxa::HeelController* heels = heelController_.Get();
  return heels ? heels->Height : 0;
}

void CollectorColliderController::ScaleColliderSplit() {
  engine::BoxCollider* box = defaultCollectorCollider.Get();
  if (!box) return;
  // Only the width follows the heels: height 0 gives 2 and height 3 gives 8. The other two sizes
  // stay as set in the editor.
  splitScale.x = static_cast<float>(HeelHeight() * 2 + 2);
  box->SetCenter(splitCenter);
  box->SetSize(splitScale);
}

void CollectorColliderController::ScaleColliderNormal() {
  engine::BoxCollider* box = defaultCollectorCollider.Get();
  if (!box) return;
  box->SetCenter(normalCenter);
  box->SetSize(normalScale);
}

void CollectorColliderController::SwitchToZiplineCollider() {
  // The flag makes repeated calls harmless and pairs each switch with one switch back.
  if (usingZiplineColliders_) return;
  usingZiplineColliders_ = true;
  if (engine::BoxCollider* box = defaultCollectorCollider.Get()) box->SetEnabled(false);
  const int height = HeelHeight();
  for (const auto& ref : ziplineColliders) {
    engine::BoxCollider* box = ref.Get();
    if (!box) continue;
    engine::Vector3 center = box->Center();
    engine::Vector3 size = box->Size();
    // Centre and size grow together so that one end stays at -0.01 and the other sits at height *
    // 0.01. Height 4 gives centre 0.015 and size 0.05, a span from -0.01 to 0.04.
    center.z = (height - 1) * 0.5f * 0.01f;
    size.z = (height + 1) * 0.01f;
    box->SetCenter(center);
    box->SetSize(size);
    box->SetEnabled(true);
  }
}

// Only the enabled states are swapped back. A split or unsplit during the zipline has already
// resized the disabled default box, so it returns in the right shape.
void CollectorColliderController::SwitchBackToNormalCollider() {
  if (!usingZiplineColliders_) return;
  usingZiplineColliders_ = false;
  if (engine::BoxCollider* box = defaultCollectorCollider.Get()) box->SetEnabled(true);
  for (const auto& ref : ziplineColliders)
    if (engine::BoxCollider* box = ref.Get()) box->SetEnabled(false);
}

}  // namespace pruxa
