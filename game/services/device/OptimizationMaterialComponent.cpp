/*
 * Swaps each listed renderer to its reduced material and back again. RecordDefaults stores
 * material and rotation by list position, and ResetOptimization pairs them again by the same
 * index, so the list must keep its order between the two.
 */
#include "game/services/device/OptimizationMaterialComponent.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace pruxa {

void OptimizationMaterialComponent::RecordDefaults() {
  recorded_.clear();
  for (const MaterialData& data : MaterialDataList) {
    engine::Renderer* renderer = data.Renderer.Get();
    // A missing renderer still takes an entry, so later indexes stay in line with
    // MaterialDataList.
    recorded_.push_back(renderer ? Recorded{renderer->SharedMaterial(), renderer->transform()->Rotation()}
                                 : Recorded{nullptr, engine::Quaternion::Identity()});
  }
}

void OptimizationMaterialComponent::Optimize() {
  for (const MaterialData& data : MaterialDataList) {
    engine::Renderer* renderer = data.Renderer.Get();
    if (!renderer) continue;
    renderer->SetSharedMaterial(data.Material);
    // Reduced materials face the other way: a renderer turned half round is turned back to show their front.
    const float yaw = renderer->transform()->EulerAngles().y;
    // Yaw 180 and -180 both give a remainder of 0 and are turned. After the turn yaw is 0, the
    // remainder is 180 in size, and a second Optimize leaves it alone.
    if (std::fabs(std::remainder(yaw - 180.0f, 360.0f)) <= 0.1f)
      renderer->transform()->Rotate(engine::Vector3::Up(), 180.0f, engine::Space::Self);
  }
}

void OptimizationMaterialComponent::ResetOptimization() {
  for (size_t i = 0; i < MaterialDataList.size() && i < recorded_.size(); ++i) {
    engine::Renderer* renderer = MaterialDataList[i].Renderer.Get();
    if (!renderer) continue;
    renderer->SetSharedMaterial(recorded_[i].material);
    renderer->transform()->SetRotation(recorded_[i].rotation);
  }
}

}  // namespace pruxa
