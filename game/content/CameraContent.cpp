/*
 * Assembles the view of a run in code: fog, camera rig, light, the ground behind the start and its
 * decorations. BuildGameView registers materials and data types first, because the builders after
 * it load their presets and materials by path, and then runs those builders inside one build
 * batch. AddCameraMarkers and AddLevelSegment work separately, on a character or runway segment
 * that the caller already has. Registration is guarded by a flag, so both BuildGameView and
 * AddLevelSegment can ask for it in either order.
 */
#include "game/content/CameraContent.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/RenderSettings.h"
#include "game/content/LevelContent.h"
#include "game/content/PrimitivePart.h"
#include "game/content/QualityContent.h"
#include "game/core/DefaultGroundUpdater.h"
#include "game/core/DirectionalLightManager.h"
#include "game/core/LevelSegment.h"
#include "game/core/Rotator.h"
#include "game/core/SharedVariables.h"
#include "game/gameplay/camera/CameraConfigController.h"
#include "game/gameplay/camera/CameraOffsetController.h"
#include "game/gameplay/camera/CameraTargets.h"
#include "game/gameplay/camera/NewCameraConfig.h"
#include "game/gameplay/camera/SimpleCameraController.h"
#include "game/services/device/OptimizationCameraComponent.h"
#include "game/services/device/OptimizationLightComponent.h"
#include "game/services/device/OptimizationMaterialUpdater.h"

namespace pruxa {

using engine::GameObject;
using engine::Resources;

namespace {

template <class T>
T* Load(const char* path) {
  return Resources::Load<T>(path);
}

// The controllers sit on the rig and the camera is its child, so moving the rig carries the camera
// along while the camera's own local pose stays free. The rig starts at the first session's pose,
// before any preset is loaded.
void BuildCameraRig() {
  GameObject* rigObject = GameObject::Create("CameraRig");
  rigObject->transform()->SetPositionAndRotation(CameraConfigController::kFirstSessionPosition,
                                                 CameraConfigController::kFirstSessionRotation);
  GameObject* cameraObject = GameObject::Create("Main Camera", rigObject->transform());
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetFieldOfView(60);
  camera->SetFarClipPlane(600);
  auto* reach = cameraObject->AddComponent<OptimizationCameraComponent>();  // a slow phone draws less far scenery
  reach->Camera = camera;
  reach->FarClipValue = 220;
  reach->OptimizationLevel = 3;

  // The rig first: its reset must run before the start preset on every level build.
  auto* rig = rigObject->AddComponent<SimpleCameraController>();
  // If the gameplay preset does not load, the rig keeps the offsets it was constructed with.
  if (NewCameraConfig* gameplay = Load<NewCameraConfig>(CameraPaths::kGameplay)) {
    rig->PositionOffset = gameplay->positionOffset.Value;
    rig->RotationOffset = gameplay->rotationOffset.Value;
  }
  auto* presets = rigObject->AddComponent<CameraConfigController>();
  presets->startConfig = Load<NewCameraConfig>(CameraPaths::kStart);
  presets->newIntroZoomOutConfig = Load<NewCameraConfig>(CameraPaths::kNewIntroZoomOut);
  presets->CheckpointStartConfig = Load<NewCameraConfig>(CameraPaths::kCheckpointStart);
  presets->CheckpointGameplayConfig = Load<NewCameraConfig>(CameraPaths::kCheckpointGameplay);
  presets->gameplayConfig = Load<NewCameraConfig>(CameraPaths::kGameplay);
  presets->gameplayAbConfig = Load<NewCameraConfig>(CameraPaths::kGameplayAb);
  presets->failConfig = Load<NewCameraConfig>(CameraPaths::kFail);
  presets->winConfig = Load<NewCameraConfig>(CameraPaths::kWin);
  presets->podiumConfig = Load<NewCameraConfig>(CameraPaths::kPodium);
  presets->newPodiumConfig = Load<NewCameraConfig>(CameraPaths::kNewPodium);
  presets->directSalesPodiumConfig = Load<NewCameraConfig>(CameraPaths::kDirectSalesPodium);

  auto* offset = rigObject->AddComponent<CameraOffsetController>();
  // Up and back by a unit each per heel: a stack grows one unit per heel, and with ten of them at the podium her
  // head must still stay below the top bar's level box.
  offset->DistanceDirection = {0, 1.0f, -1.0f};
  offset->OffsetHeightMultiplier = 1.4f;
  offset->FovIncrease = 0.8f;
  offset->FovDuration = 0.4f;
  // Reuses the preset loaded above, so the heel offset and the preset controller refer to the same
  // gameplay config.
  offset->gameplayConfig = presets->gameplayConfig;
}

// One object holds the light, the component that can fall back to ambient and the manager with the
// presets. The in-game look gets a vector, a shadow strength and an intensity; the room gets a
// strength and an intensity but no vector.
void BuildLight() {
  GameObject* go = GameObject::Create("Directional Light");
  auto* light = go->AddComponent<engine::Light>();
  light->SetType(engine::LightType::Directional);
  auto* ambient = go->AddComponent<OptimizationLightComponent>();  // the cheapest look lights by ambient alone
  ambient->Light = light;
  ambient->OptimizationLevel = 4;
  auto* manager = go->AddComponent<DirectionalLightManager>();
  manager->InGameValue = Load<Vector3Var>(CameraPaths::kInGameValue);
  manager->InGameShadowStrength = Load<FloatVar>(CameraPaths::kInGameShadowStrength);
  manager->InGameIntensity = Load<FloatVar>(CameraPaths::kInGameIntensity);
  manager->RoomShadowStrength = Load<FloatVar>(CameraPaths::kRoomShadowStrength);
  manager->RoomIntensity = Load<FloatVar>(CameraPaths::kRoomIntensity);
}

// Runway-like ground behind the start line, parts in the order of a segment's (ground, left edge, right edge).
void BuildDefaultGround() {
  GameObject* ground = GameObject::Create("DefaultGround");
  // A slab 0.5 high centred at y -0.25 has its top at exactly 0, and a length of 20 centred at z
  // -10 runs from -20 to 0, so it ends at the start line.
  AddPart(*ground, "Ground", engine::PrimitiveType::Cube, {0, -0.25f, -10}, {4, 0.5f, 20}, "Materials/Runway");
  // Left comes first to keep the part order named above. An edge 0.2 wide at x 2.1 covers 2.0 to
  // 2.2, so it touches the side of the 4 wide ground without overlapping it, and its top is at
  // 0.05 + 0.15 = 0.2.
  for (float side : {-1.0f, 1.0f})
    AddPart(*ground, side < 0 ? "EdgeLeft" : "EdgeRight", engine::PrimitiveType::Cube, {side * 2.1f, 0.05f, -10},
            {0.2f, 0.3f, 20}, "Materials/EdgeMaterial");
  ground->AddComponent<DefaultGroundUpdater>();
}

// Two spinning signs beside the start line.
void BuildStartDecorations() {
  // A common parent for both signs, so the mesh reduction at the end is set once for the pair.
  GameObject* decorations = GameObject::Create("StartDecorations");
  for (float side : {-1.0f, 1.0f}) {
    GameObject* sign = GameObject::Create("Sign", decorations->transform());
    // The runway's edge ends at x 2.2, so a sign at 3.2 stands one unit clear of it.
    sign->transform()->SetLocalPosition({side * 3.2f, 0, 1});
    GameObject* pole = AddPart(*sign, "Pole", engine::PrimitiveType::Cylinder, {0, 0.75f, 0}, {0.08f, 0.75f, 0.08f},
                               "Materials/StartLine");
    // The lowest engine preset draws the poles unlit.
    auto* updater = pole->AddComponent<OptimizationMaterialUpdater>();
    updater->_renderer = pole->GetComponent<engine::MeshRenderer>();
    updater->HighEndDeviceMat = Load<engine::Material>("Materials/StartLine");
    // The pointer from c_str is used within this one statement. Do not keep it in a variable,
    // since a string returned by value is gone when the statement ends.
    updater->LowEndDeviceMat = Load<engine::Material>(LowCostMaterial("Materials/StartLine").c_str());
    // The head is an object of its own so that the rotator turns the star while the pole stands
    // still.
    GameObject* head = GameObject::Create("Head", sign->transform());
    head->transform()->SetLocalPosition({0, 1.7f, 0});
    AddPart(*head, "Star", engine::PrimitiveType::Cube, {0, 0, 0}, {0.5f, 0.5f, 0.05f}, "Materials/RunwayStart");
    // The side's sign gives -60 on the left and 60 on the right, so the two stars turn in opposite
    // directions at the same speed.
    head->AddComponent<Rotator>()->rotateSpeed = side * 60.0f;
  }
  AddMeshReduction(*decorations, 1);
}

}  // namespace

void RegisterCameraContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Resources::RegisterDataType<NewCameraConfig>();
  RegisterCommonDataTypes();  // the light and offset presets are shared variables
  RegisterColorMaterial(LevelSegment::kGreenMaterial, "GreenScreen", {0, 1, 0});
}

// As children of the character the markers move and turn with it and need no update of their own.
// The follow marker is left at the character's origin; the track marker is 0.8 up and 2.5 ahead in
// the character's own space.
void AddCameraMarkers(GameObject& character) {
  GameObject* follow = GameObject::Create(CameraFollowTarget::kName, character.transform());
  follow->AddComponent<CameraFollowTarget>();
  GameObject* track = GameObject::Create(CameraTrackTarget::kName, character.transform());
  track->transform()->SetLocalPosition({0, 0.8f, 2.5f});
  track->AddComponent<CameraTrackTarget>();
}

// Registers first because a segment may be built before the game view, and the green material has
// to exist when it is loaded below. The default material is not registered here, so its path must
// already be known to the resources.
void AddLevelSegment(GameObject& segment, engine::Renderer& ground, const std::string& defaultMaterial) {
  RegisterCameraContent();
  auto* part = segment.AddComponent<LevelSegment>();
  part->GroundMesh = &ground;
  part->DefaultMaterial = Resources::Load<engine::Material>(defaultMaterial);
  part->GreenMaterial = Resources::Load<engine::Material>(LevelSegment::kGreenMaterial);
}

void BuildGameView() {
  RegisterLevelContent();  // the ground's materials
  RegisterCameraContent();
  // Dereferenced without a check: a world must be current before this is called.
  engine::World& world = *engine::World::Current();
  // Far scenery fades into each environment set's fog colour at the horizon.
  engine::RenderSettings::SetFog(true);
  engine::RenderSettings::SetFogMode(engine::FogMode::ExponentialSquared);
  // Squared exponential fog leaves exp(-(density * distance)^2) of an object's own colour. At 100
  // units that is about 37 percent and at 220 under 1 percent, so the shorter far plane of slow
  // phones cuts off scenery that has already faded out.
  engine::RenderSettings::SetFogDensity(0.01f);
  // Keep early returns out of the stretch up to EndBuild, or the batch stays open.
  world.BeginBuild();
  BuildCameraRig();
  BuildLight();
  BuildDefaultGround();
  BuildStartDecorations();
  // The silhouette is optional: without its template the view is built with no city.
  if (const auto* city = Resources::Load<engine::Template>("Level/CitySilhouette")) engine::Instantiate(*city);
  world.EndBuild();
}

}  // namespace pruxa
