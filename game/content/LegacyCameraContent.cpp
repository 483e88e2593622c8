/*
 * Makes the older camera data types and the camera-shot level object loadable through Resources,
 * and equips a hint object with a camera controller that carries the runway waypoints. The hint
 * path runs the registration itself before it loads, so its callers need no set-up order.
 */
#include "game/content/LegacyCameraContent.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/content/PrimitivePart.h"
#include "game/gameplay/camera/CameraConfig.h"
#include "game/gameplay/camera/CameraFullConfig.h"
#include "game/gameplay/camera/CameraShotDataSaver.h"
#include "game/gameplay/camera/GameCameraController.h"
#include "game/gameplay/obstacles/InteractionTrigger.h"
#include "game/gameplay/camera/WaypointContainerSO.h"
#include "game/gameplay/camera/WaypointSO.h"

namespace pruxa {

using engine::GameObject;

namespace {

constexpr float kWidth = 4;  // the runway's

// A lilac band across the runway shows where the camera changes its shot.
void BuildCameraShot(GameObject& root) {
  AddPart(root, "Band", engine::PrimitiveType::Cube, {0, 0.012f, 0}, {kWidth, 0.02f, 0.3f},
          "Materials/Effects/CameraShot");
  // The last argument makes this a sensor, so she walks through it; it stands from y 0 to 2.
  AddBox(root, {0, 1, 0}, {kWidth, 2, 0.5f}, true);
  root.AddComponent<InteractionTrigger>();
  root.AddComponent<CameraShotDataSaver>();
}

}  // namespace

void RegisterLegacyCameraContent() {
  static bool registered = false;
  if (registered) return;
  // Set before the work, so a later call returns at once and nothing is registered twice.
  registered = true;
  engine::Resources::RegisterDataType<CameraConfig>();
  engine::Resources::RegisterDataType<CameraFullConfig>();
  engine::Resources::RegisterDataType<WaypointSO>();
  engine::Resources::RegisterDataType<WaypointContainerSO>();
  RegisterColorMaterial("Materials/Effects/CameraShot", "CameraShot", {0.7f, 0.55f, 0.95f, 1});
  engine::Resources::RegisterTemplate(LegacyCameraPaths::kCameraShot, BuildCameraShot);
}

void AddHintCameraController(GameObject& hint) {
  // The waypoint container's type has to be registered before the load below asks for it.
  RegisterLegacyCameraContent();
  auto* controller = hint.AddComponent<GameCameraController>();
  controller->Waypoints = engine::Resources::Load<WaypointContainerSO>(LegacyCameraPaths::kWaypoints);
}

}  // namespace pruxa
