/*
 * Turns the wiper on each physics step and reverses it near multiples of the limit angle. Its size
 * is changed one unit at a time: layers are copied from Cube and Cylinder or found again by
 * height, and depth is written straight to the meshes' z scale. StackNumber and ScaleNumber must
 * match what is built, because the next height or depth is worked out from them.
 */
#include "game/gameplay/obstacles/RotatingObstacle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace pruxa {

using engine::Transform;

namespace {

// The height is added to the template's own local y, so templates must stay at layer 0. Gives null
// if the template or the parent is missing.
engine::GameObject* CopyRaised(engine::GameObject* layer, Transform* under, float raise) {
  if (!layer || !under) return nullptr;
  engine::GameObject* copy = engine::Instantiate(*layer, under, false);
  engine::Vector3 p = layer->transform()->LocalPosition();
  copy->transform()->SetLocalPosition({p.x, p.y + raise, p.z});
  return copy;
}

// Mesh objects under `root` whose local y is within the tolerance of `y`.
std::vector<engine::GameObject*> MeshesAt(Transform* root, float y) {
  std::vector<engine::GameObject*> found;
  if (!root) return found;
  for (auto* r : root->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
    if (r->transform() != root && std::abs(r->transform()->LocalPosition().y - y) < RotatingObstacle::TOLERANCE)
      found.push_back(r->gameObject());
  return found;
}

}  // namespace

void RotatingObstacle::FixedUpdate() {
  Turn();
  // A limit of zero or less means no reversal, and it also keeps a zero divisor away from fmod.
  if (!CanTurn() || RotationDegreeLimit <= 0) return;
  const Transform* cylinder = CylinderTransform.Get();
  if (!cylinder) return;
  const float r = std::fmod(cylinder->EulerAngles().y, RotationDegreeLimit);
  // Both sides of a multiple count. With a limit of 90, an angle of 89.995 leaves r at 89.995, but
  // 90 - r is 0.005, so it reverses.
  if (std::min(r, RotationDegreeLimit - r) < TOLERANCE) Reverse();
}

bool RotatingObstacle::AddStack() {
  if (StackNumber >= kMaxStack) {
    engine::Log::Error("RotatingObstacle on " + gameObject()->Name() + " has " + std::to_string(StackNumber) +
                       " layers already; no more are added");
    return false;
  }
  // StackNumber is also the index of the new layer, since the first layer is 0; it must be raised
  // only after both copies.
  CopyRaised(Cube.Get(), CylinderTransform.Get(), static_cast<float>(StackNumber));
  CopyRaised(Cylinder.Get(), CylinderHolderTransform.Get(), static_cast<float>(StackNumber));
  ++StackNumber;
  return true;
}

void RotatingObstacle::RemoveStack() {
  // The last layer stays, as it holds the templates that AddStack copies.
  if (StackNumber <= 1) return;
  const float cylinderY = static_cast<float>(StackNumber - 1);
  // The top layer is found by height, which expects the cylinder template at local y 0 and the
  // cube at 0.5. With three layers the cylinder is at 2 and the cube at 2.5.
  const float cubeY = static_cast<float>(StackNumber) - 0.5f;
  for (auto* go : MeshesAt(CylinderHolderTransform.Get(), cylinderY)) {
    engine::Log::Info("Removed cylinder at " + std::to_string(cylinderY));
    engine::Destroy(*go);
  }
  for (auto* go : MeshesAt(CylinderTransform.Get(), cubeY)) {
    engine::Log::Info("Removed cube at " + std::to_string(cubeY));
    engine::Destroy(*go);
  }
  --StackNumber;
}

bool RotatingObstacle::IncreaseScale() {
  if (ScaleNumber >= kMaxScale) {
    engine::Log::Error("RotatingObstacle on " + gameObject()->Name() + " is " + std::to_string(ScaleNumber) +
                       " deep already; it grows no deeper");
    return false;
  }
  if (Transform* root = CylinderTransform.Get())
    for (auto* r : root->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      engine::Vector3 s = r->transform()->LocalScale();
      // Depth is set outright rather than multiplied, so going from ScaleNumber 1 to 2 gives every
      // mesh a z scale of 2, whatever it had before.
      r->transform()->SetLocalScale({s.x, s.y, static_cast<float>(ScaleNumber + 1)});
    }
  ++ScaleNumber;
  return true;
}

void RotatingObstacle::DecreaseScale() {
  if (ScaleNumber <= 1) return;
  Transform* root = CylinderTransform.Get();
  if (!root) return;
  auto meshes = root->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
  // The unscaled authoring depth of the first mesh.
  if (!meshes.empty() && std::abs(meshes.front()->transform()->LocalScale().z - 1.190939f) < TOLERANCE) return;
  for (auto* r : meshes) {
    engine::Vector3 s = r->transform()->LocalScale();
    // One unit less than the current count: from ScaleNumber 3 the meshes get a z scale of 2.
    r->transform()->SetLocalScale({s.x, s.y, static_cast<float>(ScaleNumber - 1)});
  }
  --ScaleNumber;
}

}  // namespace pruxa
