/*
 * Parents objects to a cylinder so that its rotation carries them: the gem group at start, tagged
 * objects on contact. Nothing here detaches them again, and without a cylinder both steps do
 * nothing.
 */
#include "game/gameplay/obstacles/MovingCylinderTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace pruxa {

void MovingCylinderTrigger::Start() {
  if (GemsTransform && CylinderTransform) GemsTransform->SetParent(CylinderTransform.Get());
}

void MovingCylinderTrigger::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* go = other.gameObject();
  if (!CylinderTransform || !(go->CompareTag(_obstacleHolder) || go->CompareTag(_collectableHolder))) return;
  other.transform()->SetParent(CylinderTransform.Get());
}

}  // namespace pruxa
