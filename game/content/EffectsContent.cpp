#include "game/content/EffectsContent.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "game/content/MaterialPalette.h"
#include "game/content/PrimitivePart.h"
#include "game/gameplay/obstacles/BarrierBreaker.h"
#include "game/gameplay/obstacles/BridgeBoundsController.h"
#include "game/gameplay/obstacles/CharacterPusher.h"
#include "game/gameplay/obstacles/CharacterRotator.h"
#include "game/gameplay/obstacles/CheckpointController.h"
#include "game/gameplay/obstacles/FailTrigger.h"
#include "game/gameplay/obstacles/GrindPad.h"
#include "game/gameplay/obstacles/MagnetDetector.h"
#include "game/gameplay/obstacles/SplitRoadBoundsController.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using P = EffectsPaths;

namespace {

constexpr float kWidth = 4;  // the runway's

// Plain materials of these templates; their colours are in assets/Palettes/Effects.json.
const char* const kMaterials[] = {
    "Materials/Effects/Magnet", "Materials/Effects/MagnetTip", "Materials/Effects/Aura", "Materials/Effects/Danger",
    "Materials/Effects/Grind", "Materials/Effects/Barrier", "Materials/Effects/Bumper", "Materials/Effects/Corner",
    "Materials/Effects/Deck", "Materials/Effects/Divider", "Materials/Effects/Gate", "Materials/Effects/Heart",
};

// A trigger child across the runway at `z` that the character's sensor meets.
GameObject* AddGate(GameObject& root, const char* name, float z, float depth = 0.5f) {
  GameObject* go = GameObject::Create(name, root.transform());
  go->transform()->SetLocalPosition({0, 1, z});
  AddBox(*go, {}, {kWidth, 2, depth}, true);
  return go;
}

// A horseshoe magnet floating over the runway, with the aura it puts on the character.
void BuildMagnet(GameObject& root) {
  AddBox(root, {0, 1, 0}, {1, 2, 1}, true);
  GameObject* mesh = GameObject::Create("Mesh", root.transform());
  mesh->transform()->SetLocalPosition({0, 1, 0});
  AddPart(*mesh, "Bend", PrimitiveType::Cube, {0, 0.35f, 0}, {0.8f, 0.2f, 0.2f}, "Materials/Effects/Magnet");
  for (float side : {-1.0f, 1.0f}) {
    AddPart(*mesh, side < 0 ? "ArmL" : "ArmR", PrimitiveType::Cube, {side * 0.3f, 0, 0}, {0.2f, 0.6f, 0.2f},
            "Materials/Effects/Magnet");
    AddPart(*mesh, side < 0 ? "TipL" : "TipR", PrimitiveType::Cube, {side * 0.3f, -0.37f, 0}, {0.2f, 0.15f, 0.2f},
            "Materials/Effects/MagnetTip");
  }
  GameObject* aura = GameObject::Create("Aura", root.transform());
  AddPart(*aura, "Glow", PrimitiveType::Sphere, {0, 0.5f, 0}, {0.8f, 1.0f, 0.8f}, "Materials/Effects/Aura");
  aura->SetActive(false);
  auto* magnet = root.AddComponent<MagnetDetector>();
  magnet->_mesh = mesh;
  magnet->AuraEffect = aura;
  magnet->Radius = 4;
}

// A dark pit across the runway: stepping in fails the level.
void BuildFailZone(GameObject& root) {
  AddPart(root, "Pit", PrimitiveType::Cube, {0, 0.01f, 0}, {kWidth, 0.02f, 2}, "Materials/Effects/Danger");
  AddBox(root, {0, 1, 0}, {kWidth, 2, 1.6f}, true);
  root.AddComponent<FailTrigger>();
}

void BuildGrindPad(GameObject& root) {
  AddPart(root, "Pad", PrimitiveType::Cube, {0, 0.015f, 0}, {kWidth, 0.03f, 1.2f}, "Materials/Effects/Grind");
  for (int i = 0; i < 5; ++i)
    AddPart(root, "Ridge", PrimitiveType::Cube, {0, 0.035f, -0.5f + i * 0.25f}, {kWidth * 0.95f, 0.02f, 0.05f},
            "Materials/Effects/Divider");
  AddBox(root, {0, 0.5f, 0}, {kWidth, 1, 1.2f}, true);
  root.AddComponent<GrindPad>();
}

// A stack of loose blocks; the trigger in front of them knocks them away before she reaches them.
void BuildBarrier(GameObject& root) {
  AddBox(root, {0, 1, -0.6f}, {kWidth, 2, 0.5f}, true);
  GameObject* parts = GameObject::Create("Parts", root.transform());
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 4; ++i) {
      GameObject* block = AddPart(*parts, "Block", PrimitiveType::Cube, {-1.5f + i * 1.0f, 0.25f + row * 0.5f, 0},
                                  {0.9f, 0.45f, 0.3f}, "Materials/Effects/Barrier");
      AddBox(*block, {}, {1, 1, 1}, false);
      auto* body = block->AddComponent<engine::Rigidbody>();
      body->SetIsKinematic(true);
    }
  auto* breaker = root.AddComponent<BarrierBreaker>();
  breaker->partParent = parts->transform();
  breaker->force = {0, 2, 6};
}

// A bumper post on the centre line that puts her 1.5 to the side she came from.
void BuildPusher(GameObject& root) {
  AddPart(root, "Post", PrimitiveType::Cylinder, {0, 0.6f, 0}, {0.5f, 0.6f, 0.5f}, "Materials/Effects/Bumper");
  AddBox(root, {0, 1, 0}, {2, 2, 0.5f}, true);
  root.AddComponent<CharacterPusher>()->pushAmount = 1.5f;
}

// A square corner tile; she turns about its centre and walks the new leg inside its bounds.
void BuildCorner(GameObject& root, float angle) {
  AddPart(root, "Tile", PrimitiveType::Cube, {0, -0.25f, 0}, {kWidth, 0.5f, kWidth}, "Materials/Effects/Corner");
  AddBox(root, {0, -0.25f, 0}, {kWidth, 0.5f, kWidth}, false);
  GameObject* trigger = AddGate(root, "Turn", 0, 0.3f);
  GameObject* pivot = GameObject::Create("Pivot", root.transform());
  pivot->transform()->SetLocalEulerAngles({0, angle, 0});
  auto* rotator = trigger->AddComponent<CharacterRotator>();
  rotator->pivot = pivot->transform();
  rotator->angle = angle;
  rotator->boundSize = {kWidth, engine::Mathf::Infinity};
}

// A narrow deck: the bounds close to its width at the entry and open to the runway's at the exit.
void BuildBridge(GameObject& root) {
  constexpr float kDeck = 1.5f;
  AddPart(root, "Deck", PrimitiveType::Cube, {0, 0.02f, P::kBridgeLength / 2}, {kDeck, 0.04f, P::kBridgeLength},
          "Materials/Effects/Deck");
  for (float side : {-1.0f, 1.0f})
    AddPart(root, side < 0 ? "RopeL" : "RopeR", PrimitiveType::Cube, {side * kDeck / 2, 0.8f, P::kBridgeLength / 2},
            {0.05f, 0.05f, P::kBridgeLength}, "Materials/Effects/Divider");
  auto* enter = AddGate(root, "Enter", 0)->AddComponent<BridgeBoundsController>();
  enter->bounds = {0, kDeck};
  auto* exit = AddGate(root, "Exit", P::kBridgeLength)->AddComponent<BridgeBoundsController>();
  exit->bounds = {0, kWidth};
}

// Two lanes with a divider between them: she is guided into the lane she was in and let out at the end.
void BuildSplitRoad(GameObject& root) {
  AddPart(root, "Divider", PrimitiveType::Cube, {0, 0.3f, P::kSplitLength / 2}, {0.3f, 0.6f, P::kSplitLength},
          "Materials/Effects/Divider");
  GameObject* zone = GameObject::Create("Zone", root.transform());
  AddBox(*zone, {0, 1, P::kSplitLength / 2}, {kWidth, 2, P::kSplitLength}, true);
  auto* split = zone->AddComponent<SplitRoadBoundsController>();
  split->enterData = {3, 0.5f, 0.2f};
  split->postEnterData = {1.6f, 1.2f, 0.3f};
  split->preExitData = {3, 0.5f, 0.2f};
  split->exitData = {kWidth, 0, 0.3f};
}

// A gate with two lamps that light and tilt and two heart panels that turn open.
void BuildCheckpoint(GameObject& root) {
  // The gate's trigger and its record sit a quarter unit up, so a restart (a quarter above the recorded point)
  // stands her half a unit above the runway, as a level start does.
  GameObject* point = GameObject::Create("RestartPoint", root.transform());
  point->transform()->SetLocalPosition({0, 0.25f, 0});
  AddBox(*point, {0, 0.75f, 0}, {kWidth, 2, 0.5f}, true);
  auto* checkpoint = point->AddComponent<CheckpointController>();
  AddPart(root, "Arch", PrimitiveType::Cube, {0, 2.6f, 0}, {kWidth + 0.4f, 0.2f, 0.2f}, "Materials/Effects/Gate");
  for (float side : {-1.0f, 1.0f}) {
    AddPart(root, side < 0 ? "PostL" : "PostR", PrimitiveType::Cube, {side * (kWidth / 2 + 0.1f), 1.3f, 0},
            {0.2f, 2.6f, 0.2f}, "Materials/Effects/Gate");
    GameObject* holder = GameObject::Create(side < 0 ? "HolderL" : "HolderR", root.transform());
    holder->transform()->SetLocalPosition({side * (kWidth / 2 + 0.1f), 2.7f, 0});
    GameObject* lamp = AddPart(*holder, "Lamp", PrimitiveType::Sphere, {0, 0.2f, 0}, {0.3f, 0.3f, 0.3f},
                               "Materials/Effects/Gate");
    GameObject* light = GameObject::Create("Light", lamp->transform());
    light->AddComponent<engine::Light>()->SetIntensity(0.8f);
    light->SetActive(false);
    checkpoint->Lambs.push_back(lamp->transform());
    GameObject* panel = AddPart(root, side < 0 ? "HeartL" : "HeartR", PrimitiveType::Cube,
                                {side * 1.2f, 2.1f, 0}, {0.6f, 0.6f, 0.05f}, "Materials/Effects/Heart");
    panel->transform()->SetLocalEulerAngles({0, 90, 0});  // edge-on until opened
    checkpoint->HeartPanels.push_back(panel->transform());
  }
}

}  // namespace

void RegisterEffectsContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  MaterialPalette::Register("Palettes/Effects", kMaterials);
  engine::Resources::RegisterTemplate(P::kMagnet, BuildMagnet);
  engine::Resources::RegisterTemplate(P::kFailZone, BuildFailZone);
  engine::Resources::RegisterTemplate(P::kGrindPad, BuildGrindPad);
  engine::Resources::RegisterTemplate(P::kBarrier, BuildBarrier);
  engine::Resources::RegisterTemplate(P::kPusher, BuildPusher);
  engine::Resources::RegisterTemplate(P::kCornerLeft, [](GameObject& r) { BuildCorner(r, -90); });
  engine::Resources::RegisterTemplate(P::kCornerRight, [](GameObject& r) { BuildCorner(r, 90); });
  engine::Resources::RegisterTemplate(P::kBridge, BuildBridge);
  engine::Resources::RegisterTemplate(P::kSplitRoad, BuildSplitRoad);
  engine::Resources::RegisterTemplate(P::kCheckpoint, BuildCheckpoint);
}

}  // namespace pruxa
