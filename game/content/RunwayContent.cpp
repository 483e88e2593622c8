/*
 * Builds the runway's steps and walls from primitives and registers them as templates by path. One
 * builder serves each kind, with the height in units captured when the template is registered.
 * Steps get a solid box on the step layer, while walls get a trigger box and a WallObstacle that
 * carries the height.
 */
#include "game/content/RunwayContent.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/PrimitivePart.h"
#include "game/content/RunwayLayers.h"
#include "game/gameplay/obstacles/WallObstacle.h"

namespace pruxa {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

void BuildStep(GameObject& root, int height) {
  // The root is at the front edge on the ground. With a length of 6 the middle is at 3, so the
  // block reaches from 0 to 6 along the runway.
  const float h = static_cast<float>(height), mid = RunwayPaths::kStepLength / 2;
  root.SetLayer(RunwayLayers::kStep);
  AddPart(root, "Block", PrimitiveType::Cube, {0, h / 2, mid}, {RunwayPaths::kWidth, h, RunwayPaths::kStepLength},
          "Materials/Step");
  // The strip's top is at h - 0.02 + 0.03, a hair above the block, so the edge stays visible.
  AddPart(root, "Nosing", PrimitiveType::Cube, {0, h - 0.02f, 0.05f}, {RunwayPaths::kWidth, 0.06f, 0.1f},
          "Materials/StepEdge");
  for (int i = 1; i <= height; ++i)  // one stripe per unit, so the player can count the cost
    AddPart(root, "Rise", PrimitiveType::Cube, {0, static_cast<float>(i) - 0.5f, -0.005f},
            {RunwayPaths::kWidth * 0.96f, 0.08f, 0.01f}, "Materials/StepEdge");
  // Follows the block's size exactly and leaves out the nosing, so the surface walked on is at h.
  auto* box = root.AddComponent<engine::BoxCollider>();
  box->SetCenter({0, h / 2, mid});
  box->SetSize({RunwayPaths::kWidth, h, RunwayPaths::kStepLength});
}

void BuildWall(GameObject& root, int height) {
  const float h = static_cast<float>(height);
  AddPart(root, "Glass", PrimitiveType::Cube, {0, h / 2, 0}, {RunwayPaths::kWidth, h, 0.12f}, "Materials/WallGlass");
  for (float side : {-1.0f, 1.0f})
    AddPart(root, side < 0 ? "PostL" : "PostR", PrimitiveType::Cube, {side * RunwayPaths::kWidth / 2, h / 2, 0},
            {0.15f, h + 0.1f, 0.18f}, "Materials/WallFrame");
  AddPart(root, "Top", PrimitiveType::Cube, {0, h + 0.03f, 0}, {RunwayPaths::kWidth + 0.15f, 0.08f, 0.18f},
          "Materials/WallFrame");
  auto* box = root.AddComponent<engine::BoxCollider>();
  box->SetCenter({0, h / 2, 0});
  // Deeper than the glass: contact starts 0.15 from the centre, while the pane's face is at 0.06.
  box->SetSize({RunwayPaths::kWidth, h, 0.3f});
  box->SetIsTrigger(true);
  root.AddComponent<WallObstacle>()->height = height;  // she walks through the glass at the cost of its height in heels
}

}  // namespace

void RegisterRunwayContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterColorMaterial("Materials/Step", "Step", {0.98f, 0.86f, 0.9f});
  RegisterColorMaterial("Materials/StepEdge", "StepEdge", {0.75f, 0.3f, 0.55f});
  RegisterColorMaterial("Materials/WallGlass", "WallGlass", {0.55f, 0.8f, 1.0f, 0.45f});
  RegisterColorMaterial("Materials/WallFrame", "WallFrame", {0.9f, 0.9f, 0.95f});
  const char* steps[] = {RunwayPaths::kStep1, RunwayPaths::kStep2, RunwayPaths::kStep3};
  // Heights count from 1 and the array from 0, so height 3 takes steps[2]. Capturing h by value
  // fixes it for each template.
  for (int h = 1; h <= 3; ++h) engine::Resources::RegisterTemplate(steps[h - 1], [h](GameObject& r) { BuildStep(r, h); });
  const char* walls[] = {RunwayPaths::kWall1, RunwayPaths::kWall2};
  for (int h = 1; h <= 2; ++h) engine::Resources::RegisterTemplate(walls[h - 1], [h](GameObject& r) { BuildWall(r, h); });
}

}  // namespace pruxa
