#include "game/content/MotionContent.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "game/content/CameraContent.h"
#include "game/content/ParticleContent.h"
#include "game/content/MaterialPalette.h"
#include "game/content/PrimitivePart.h"
#include "game/core/AnimationCurveAsset.h"
#include "game/gameplay/effects/IceSparkController.h"
#include "game/gameplay/motion/Path.h"
#include "game/gameplay/effects/PipeSparkController.h"
#include "game/gameplay/obstacles/StateTrigger.h"
#include "game/gameplay/obstacles/ZiplineStateTrigger.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Resources;
using engine::Vector3;
using States = CharacterStateController::States;
using P = MotionPaths;

namespace {

constexpr float kWidth = 4;  // the runway's

// Plain materials of these templates; their colours are in assets/Palettes/Motion.json.
const char* const kMaterials[] = {
    "Materials/Motion/Beam", "Materials/Motion/Ice", "Materials/Motion/Rink", "Materials/Motion/Rail",
    "Materials/Motion/Pole", "Materials/Motion/Cable", "Materials/Motion/Handle", "Materials/Motion/Gate",
    "Materials/Motion/IceTrail",
};

// A trigger box across the runway at `z` that the character's sensor meets.
GameObject* AddTriggerBox(GameObject& root, const char* name, float z) {
  GameObject* go = GameObject::Create(name, root.transform());
  go->transform()->SetLocalPosition({0, 1, z});
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetSize({kWidth, 2, 0.5f});
  box->SetIsTrigger(true);
  return go;
}

void AddStateTrigger(GameObject& root, const char* name, float z, States state) {
  AddTriggerBox(root, name, z)->AddComponent<StateTrigger>()->state = state;
}

// A section entered through one trigger and left through another that hands her back to walking.
void AddSection(GameObject& root, States state) {
  AddStateTrigger(root, "EnterTrigger", 0, state);
  AddStateTrigger(root, "ExitTrigger", P::kSectionLength, States::Walk);
  for (float z : {0.0f, P::kSectionLength})
    AddPart(root, z == 0 ? "EnterMark" : "ExitMark", PrimitiveType::Cube, {0, 0.01f, z}, {kWidth, 0.02f, 0.2f},
            "Materials/Motion/Gate");
}

// A floor sheet over the runway, drawn just above it; the runway carries her.
void AddSheet(GameObject& root, const char* material) {
  AddPart(root, "Sheet", PrimitiveType::Cube, {0, 0.01f, P::kSectionLength / 2}, {kWidth - 0.2f, 0.02f, P::kSectionLength},
          material);
}

void BuildBeam(GameObject& root) {
  AddSection(root, States::Balance);
  AddPart(root, "Beam", PrimitiveType::Cube, {0, 0.03f, P::kSectionLength / 2}, {0.35f, 0.06f, P::kSectionLength},
          "Materials/Motion/Beam");
}

// A ribbon the skates cut into the ice, fading out behind her; drawn just over the ice sheet.
void BuildIceTrail(GameObject& root, float width) {
  GameObject* ribbon = GameObject::Create("Ribbon", root.transform());
  ribbon->transform()->SetLocalPosition({0, 0.04f, 0});
  auto* trail = ribbon->AddComponent<engine::TrailRenderer>();
  trail->SetSharedMaterial(Resources::Load<engine::Material>("Materials/Motion/IceTrail"));
  trail->SetTime(0.6f);
  trail->SetStartWidth(width);
  trail->SetEndWidth(0);
  trail->SetMinVertexDistance(0.05f);
  engine::Gradient fade;
  fade.alphaKeys = {{1, 0}, {0, 1}};
  trail->SetColorGradient(fade);
}

void BuildIce(GameObject& root) {
  AddSection(root, States::IceWalk);
  AddSheet(root, "Materials/Motion/Ice");
  // The skating surface: flush with the runway top, so her body rests on it and its contacts show the sparks.
  GameObject* surface = GameObject::Create("IceSurface", root.transform());
  AddBox(*surface, {0, -0.05f, P::kSectionLength / 2}, {kWidth - 0.2f, 0.1f, P::kSectionLength}, false);
  auto* sparks = surface->AddComponent<IceSparkController>();
  sparks->_currentSparkParticle = AddParticleSpawner(*surface, ParticleKeys::IceSpark);
  // Gusts from the section's far end blowing back along the runway past her.
  ParticleSpawner* wind = AddParticleSpawner(*surface, ParticleKeys::Wind, {0, 1.2f, P::kSectionLength});
  wind->transform()->SetLocalEulerAngles({-90, 0, 0});
  wind->gameObject()->SetActive(false);  // shown while the ice speeds her up
  sparks->WindParticles = wind;
  sparks->Trail = Resources::Load<engine::Template>(P::kIceTrail);
  sparks->ThinTrail = Resources::Load<engine::Template>(P::kIceTrailThin);
}

void BuildRoller(GameObject& root) {
  AddSection(root, States::Roller);
  AddSheet(root, "Materials/Motion/Rink");
}

// Two rails she slides along in the split. Each rail's collider lies flush with the runway top under it and
// reaches in far enough that her split box (2 wide without heels) meets it: the hit bounces her legs and sparks.
void BuildSplitRails(GameObject& root) {
  AddSection(root, States::Slide);
  constexpr float kInner = 0.85f, kOuter = 1.8f;
  for (float side : {-1.0f, 1.0f}) {
    GameObject* rail = GameObject::Create(side < 0 ? "RailL" : "RailR", root.transform());
    AddPart(*rail, "Bar", PrimitiveType::Cylinder, {side * 1.6f, 0.06f, P::kSectionLength / 2},
            {0.12f, P::kSectionLength / 2, 0.12f}, "Materials/Motion/Rail")
        ->transform()
        ->SetLocalEulerAngles({90, 0, 0});
    AddBox(*rail, {side * (kInner + kOuter) / 2, -0.05f, P::kSectionLength / 2},
           {kOuter - kInner, 0.1f, P::kSectionLength}, false);
    rail->AddComponent<PipeSparkController>()->_sparkParticle =
        AddParticleSpawner(*rail, ParticleKeys::RailSpark, {side * 1.6f, 0.12f, 0});
  }
  // Marks along the rails the crowd claps at as her split passes them.
  for (float z = 2; z < P::kSectionLength; z += 2)
    AddBox(*GameObject::Create("ClapMark", root.transform()), {0, 0.1f, z}, {kWidth, 0.2f, 0.1f}, true);
}

// A pole rising `height` from the runway under a line end.
void AddPole(GameObject& parent, float height) {
  AddPart(parent, "Pole", PrimitiveType::Cylinder, {0, -height / 2, 0}, {0.12f, height / 2, 0.12f},
          "Materials/Motion/Pole");
}

// The path runs from 2 above the runway at its start down to 1 above it at the end (the body's height, she
// drops half a unit onto the runway); the cable hangs 1.6 above the path.
void BuildZipline(GameObject& root) {
  constexpr float kCableAbovePath = 1.6f;
  auto* path = root.AddComponent<Path>();
  GameObject* start = GameObject::Create("PathStart", root.transform());
  start->transform()->SetLocalPosition({0, 2, 1});
  GameObject* end = GameObject::Create("PathEnd", root.transform());
  end->transform()->SetLocalPosition({0, 1, P::kSectionLength});
  GameObject* connection = GameObject::Create("ConnectionPoint", root.transform());
  connection->transform()->SetLocalPosition({0, 2 + kCableAbovePath, 0.5f});
  AddPole(*connection, 2 + kCableAbovePath);
  GameObject* cableEnd = GameObject::Create("ZiplineEnd", end->transform());
  cableEnd->transform()->SetLocalPosition({0, kCableAbovePath, 0.5f});
  AddPole(*cableEnd, 1 + kCableAbovePath);
  // A unit cable along the holder's z, stretched to the far pole by the path's set-up.
  GameObject* cable = GameObject::Create("Zipline", connection->transform());
  AddPart(*cable, "Cable", PrimitiveType::Cylinder, {0, 0, 0.5f}, {0.04f, 0.5f, 0.04f}, "Materials/Motion/Cable")
      ->transform()
      ->SetLocalEulerAngles({90, 0, 0});
  GameObject* handle = GameObject::Create("Handle", root.transform());
  AddPart(*handle, "Grip", PrimitiveType::Cube, {0, kCableAbovePath / 2, 0}, {0.5f, 0.08f, 0.08f},
          "Materials/Motion/Handle");
  AddPart(*handle, "Strap", PrimitiveType::Cube, {0, kCableAbovePath * 0.75f, 0}, {0.04f, kCableAbovePath / 2, 0.04f},
          "Materials/Motion/Cable");
  path->connectionPoint = connection->transform();
  path->pathStart = start->transform();
  path->pathEnd = end->transform();
  path->zipline = cable->transform();
  path->ziplineEnd = cableEnd->transform();
  path->ziplineHandle = handle->transform();
  path->SetupLine();
  // The path first, then the state: the zipline state reads the path's start on entry.
  AddTriggerBox(root, "PathTrigger", -1.5f)->AddComponent<ZiplineStateTrigger>()->path = path;
  AddStateTrigger(root, "EnterTrigger", -0.5f, States::Zipline);
}

}  // namespace

void RegisterMotionContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterCameraContent();  // the ride's camera preset is a camera data asset
  MaterialPalette::Register("Palettes/Motion", kMaterials);
  RegisterParticleContent();  // the sparks and the wind of the ice and the rails
  Resources::RegisterTemplate(P::kIceTrail, [](GameObject& r) { BuildIceTrail(r, 0.22f); });
  Resources::RegisterTemplate(P::kIceTrailThin, [](GameObject& r) { BuildIceTrail(r, 0.08f); });
  Resources::RegisterTemplate(P::kBeam, BuildBeam);
  Resources::RegisterTemplate(P::kIce, BuildIce);
  Resources::RegisterTemplate(P::kRoller, BuildRoller);
  Resources::RegisterTemplate(P::kSplitRails, BuildSplitRails);
  Resources::RegisterTemplate(P::kZipline, BuildZipline);
  Resources::RegisterAsset<AnimationCurveAsset>(P::kPolishCurve, [] {
    auto curve = std::make_unique<AnimationCurveAsset>();
    curve->Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    return curve;
  });
}

}  // namespace pruxa
