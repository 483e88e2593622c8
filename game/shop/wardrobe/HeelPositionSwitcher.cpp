/*
 * Places the feet, body and spine for one of two heel heights. The values are absolute, so
 * repeated calls do not add up, and each missing reference is skipped on its own. The feet and
 * body return to zero for other heels, but the spine value goes to 0.0025.
 */
#include "game/shop/wardrobe/HeelPositionSwitcher.h"

#include "game/gameplay/motion/SplitController.h"

namespace pruxa {

void HeelPositionSwitcher::SetHeelPosition(bool shortHeel) {
  using engine::Vector3;
  if (pruxa::SplitController* split = SplitController.Get())
    split->SetSpinePositionValue(shortHeel ? Vector3{0, 0.005f, 0} : Vector3{0, 0.0025f, 0});
  if (engine::Transform* left = LeftHeelParent.Get())
    left->SetLocalPosition(shortHeel ? Vector3{-0.00044f, -0.00108f, -0.00171f} : Vector3::Zero());
  if (engine::Transform* right = RightHeelParent.Get())
    right->SetLocalPosition(shortHeel ? Vector3{0.00044f, -0.00108f, -0.00171f} : Vector3::Zero());
  if (engine::Transform* body = CharacterParent.Get())
    body->SetLocalPosition(shortHeel ? Vector3{0, -0.2f, 0} : Vector3::Zero());
}

}  // namespace pruxa
