#include "game/content/PickupSensors.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/pickups/Collector.h"
#include "game/gameplay/pickups/CollectorColliderController.h"
#include "game/gameplay/pickups/Interactor.h"

namespace pruxa {

void AddPickupSensors(engine::GameObject& character) {
  engine::Transform* interactor = character.transform()->Find("Interactor");
  engine::Transform* collector = character.transform()->Find("Collector");
  if (!interactor || !collector) {
    engine::Log::Error("The character has no sensor boxes; pickups and level objects will not react", character.Name());
    return;
  }
  // A second sensor component on the same box would tell every level object twice per entry.
  if (!interactor->gameObject()->GetComponent<Interactor>()) interactor->gameObject()->AddComponent<Interactor>();
  engine::GameObject& box = *collector->gameObject();
  if (!box.GetComponent<Collector>()) box.AddComponent<Collector>();

  auto* sizing = character.AddComponent<CollectorColliderController>();
  auto* normal = box.GetComponent<engine::BoxCollider>();
  sizing->defaultCollectorCollider = normal;
  if (normal) {
    sizing->normalCenter = sizing->splitCenter = normal->Center();
    sizing->normalScale = sizing->splitScale = normal->Size();
  }
  // A thin box along the heels while hanging from a zipline; its depth follows the stack.
  auto* zipline = box.AddComponent<engine::BoxCollider>();
  zipline->SetCenter({0, -0.3f, 0});
  zipline->SetSize({1.2f, 0.6f, 0.01f});
  zipline->SetIsTrigger(true);
  zipline->SetEnabled(false);
  sizing->ziplineColliders.push_back(zipline);
}

}  // namespace pruxa
