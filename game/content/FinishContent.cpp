/*
 * Builds the finish line, the podium of rising steps and the spectators beside it, and registers
 * them with the colours and the animator they use. The podium's geometry follows from the runway's
 * width and the step count, step length and end length in FinishPaths, so the platform, end
 * trigger, wall and confetti move along when these change. Gameplay hangs on trigger boxes, which
 * are child objects carrying the component that reacts. The builders refer to materials and the
 * animator by path, and registration supplies those before it registers the templates.
 */
#include "game/content/FinishContent.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/ParticleContent.h"
#include "game/content/PrimitivePart.h"
#include "game/content/RunwayContent.h"
#include "game/content/RunwayLayers.h"
#include "game/content/SpriteContent.h"
#include "game/gameplay/finish/AudienceController.h"
#include "game/gameplay/finish/BonusFinisher.h"
#include "game/gameplay/finish/FinishStep.h"
#include "game/gameplay/finish/GameStateWinSwitcher.h"
#include "game/gameplay/finish/PodiumManager.h"
#include "game/economy/directsales/DirectSalesObjectGroupController.h"
#include "game/ui/popups/DirectSalesConfettiController.h"

namespace pruxa {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

constexpr float kWidth = RunwayPaths::kWidth;

// Makes a child with a trigger box and returns it, so the caller can attach the component that
// reacts. The box is offset through its centre and the child itself is not moved, so the centre is
// given in the parent's space.
GameObject* Trigger(GameObject& parent, const char* name, Vector3 center, Vector3 size) {
  GameObject* go = GameObject::Create(name, parent.transform());
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetCenter(center);
  box->SetSize(size);
  box->SetIsTrigger(true);
  return go;
}

// A spectator sits or stands, and applauds once on its trigger; the variation picks the clap.
void BuildAudienceAnimator(engine::AnimatorController& c) {
  c.AddParameter("Standing", engine::AnimatorParameterType::Bool);
  c.AddParameter("Variation", engine::AnimatorParameterType::Int);
  c.AddParameter("Applause", engine::AnimatorParameterType::Trigger);
  const int base = c.AddLayer("Base", 1);
  c.AddState(base, "Sit");
  c.AddState(base, "Stand");
  c.AddState(base, "Applause", 2.0f);
  c.SetDefaultState(base, "Sit");
  // This transition and the next test the same flag in opposite senses, so the pose follows
  // Standing both ways.
  c.AddTransition(base, "Sit", "Stand").If("Standing");
  c.AddTransition(base, "Stand", "Sit").IfNot("Standing");
  // Leaving from any state lets seated and standing spectators applaud without a transition for
  // each.
  c.AddTransition(base, engine::AnimatorController::AnyState, "Applause").If("Applause");
}

void BuildFinishLine(GameObject& root) {
  for (float side : {-1.0f, 1.0f})
    AddPart(root, side < 0 ? "PostL" : "PostR", PrimitiveType::Cylinder, {side * (kWidth / 2 + 0.2f), 1.6f, 0},
            {0.2f, 1.6f, 0.2f}, "Materials/FinishPost");
  // Kept in a variable because the branding below switches it against the campaign banner, which
  // has the same position and size.
  GameObject* plainBanner =
      AddPart(root, "Banner", PrimitiveType::Cube, {0, 3.1f, 0}, {kWidth + 0.6f, 0.5f, 0.1f}, "Materials/FinishBanner");
  // On normal levels a campaign hangs its own banner; special levels keep the plain one.
  GameObject* campaignBanner = AddPart(root, "CampaignBanner", PrimitiveType::Cube, {0, 3.1f, 0},
                                       {kWidth + 0.6f, 0.5f, 0.1f}, "Materials/DsFinishBanner");
  // Starts hidden, otherwise the two banners would overlap in the same place until the branding
  // has chosen one.
  campaignBanner->SetActive(false);
  auto* branding = root.AddComponent<DirectSalesObjectGroupController>();
  branding->ListenOnLevelInitialized = true;
  // Pairs a campaign type with the object to show for it; None stands for the plain banner.
  branding->ParentHolderList = {{DSType::None, plainBanner}, {DSType::Halloween, campaignBanner}};
  auto* banner = root.AddComponent<engine::BoxCollider>();  // overhead, clear of the runner
  banner->SetCenter({0, 3.1f, 0});
  banner->SetSize({kWidth + 0.6f, 0.5f, 0.1f});
  // The first tile's centre is half a tile in from the left edge and the next ones follow an
  // eighth of the width apart. On a runway 4 wide the centres run from -1.75 to 1.75 in steps of
  // 0.5, filling it exactly.
  for (int i = 0; i < 8; ++i)  // a chequered strip across the runway
    AddPart(root, "Check", PrimitiveType::Cube, {-kWidth / 2 + kWidth / 16 + i * kWidth / 8, 0.01f, 0},
            {kWidth / 8, 0.02f, 0.5f}, i % 2 ? "Materials/FinishDark" : "Materials/FinishLight");
  // The trigger is a child with a box of its own, separate from the solid banner box on the root.
  Trigger(root, "Line", {0, 1.5f, 0}, {kWidth, 3, 0.3f})->AddComponent<GameStateWinSwitcher>();
}

// Lays the steps out along z, then the platform, the campaign wall, the end trigger and the
// spectators. The root doubles as the first step, so the later steps are its children and their
// positions count from its front edge.
void BuildPodium(GameObject& root) {
  auto* podium = root.AddComponent<PodiumManager>();
  const float step = FinishPaths::kStepLength;
  for (int i = 1; i <= FinishPaths::kSteps; ++i) {
    // A step's height equals its number and it reaches down to the ground. Step 3 starts at z = 4,
    // is 3 high and 2 long, so it covers z 4 to 6, and its multiplier trigger spans y 3.9 to 5.9.
    const float h = static_cast<float>(i), z = (i - 1) * step;
    // The first step is the podium's root, so the podium stands on a collider of its own.
    GameObject* block = i == 1 ? &root : GameObject::Create("Step" + std::to_string(i), root.transform());
    block->SetLayer(RunwayLayers::kStep);
    if (i > 1) block->transform()->SetLocalPosition({0, 0, z});
    AddPart(*block, "Block", PrimitiveType::Cube, {0, h / 2, step / 2}, {kWidth, h, step},
            i % 2 ? "Materials/PodiumLight" : "Materials/PodiumDark");
    // Has the same centre and size as the visible block, so she stands on what is drawn.
    auto* solid = block->AddComponent<engine::BoxCollider>();
    solid->SetCenter({0, h / 2, step / 2});
    solid->SetSize({kWidth, h, step});
    // Above the height she reaches before climbing, so only a step she stands on sets its multiplier.
    Trigger(*block, "Multiplier", {0, h + 1.9f, 0.4f}, {kWidth, 2, 0.4f})->AddComponent<FinishStep>()->Multiplier = h;
    // The plate is 0.03 thick and centred 0.02 above the step, so its underside clears the surface
    // by 0.005 and the two faces do not coincide.
    GameObject* label = AddPart(*block, "Label", PrimitiveType::Cube, {0, h + 0.02f, step / 2},
                                {kWidth * 0.5f, 0.03f, step * 0.5f}, "Materials/PodiumLabel");
    // The step's multiplier on its riser, facing the camera; a child of the label, so it hides with it.
    constexpr float kLabelThickness = 0.03f;
    GameObject* value = GameObject::Create("Value", label->transform());
    // Local positions are multiplied by the label's scale, so the wanted offsets are divided by
    // it. The number belongs 0.5 below the step's top, which is 0.52 below the label's centre:
    // -0.52 / 0.03 is about -17.3. In z it lands 0.02 in front of the riser.
    value->transform()->SetLocalPosition(
        {0, (h - 0.5f - (h + 0.02f)) / kLabelThickness, (-0.02f - step / 2) / (step * 0.5f)});
    value->transform()->SetLocalScale({1 / (kWidth * 0.5f), 1 / kLabelThickness, 1 / (step * 0.5f)});  // undo the label's
    // The sprites are numbered like the steps, X1 to X10, so raising kSteps also needs further
    // sprites.
    value->AddComponent<engine::SpriteRenderer>()->SetSprite(LoadSprite(("Sprites/Podium/X" + std::to_string(i)).c_str()));
    // Pushed in climbing order, so step i is at index i - 1.
    podium->Multipliers.push_back(label);
  }
  // With 10 steps of length 2, top is 10 and end is 20. The platform then covers z 20 to 40 at the
  // last step's height, so the walk continues level.
  const float top = static_cast<float>(FinishPaths::kSteps), end = FinishPaths::kSteps * step;
  GameObject* platform = GameObject::Create("Top", root.transform());
  platform->SetLayer(RunwayLayers::kStep);
  AddPart(*platform, "Block", PrimitiveType::Cube, {0, top / 2, end + FinishPaths::kEndLength / 2},
          {kWidth, top, FinishPaths::kEndLength}, "Materials/PodiumLabel");
  auto* solid = platform->AddComponent<engine::BoxCollider>();
  solid->SetCenter({0, top / 2, end + FinishPaths::kEndLength / 2});
  solid->SetSize({kWidth, top, FinishPaths::kEndLength});
  // The level-end wall behind the podium's top, with the campaign's pumpkins, on normal levels of a campaign.
  GameObject* wall = GameObject::Create("CampaignLevelEndWall", platform->transform());
  // The wall is 0.3 thick, so with its centre 0.2 past the platform its front face stays 0.05
  // clear of the platform's end.
  const float wallZ = end + FinishPaths::kEndLength + 0.2f;
  AddPart(*wall, "Wall", PrimitiveType::Cube, {0, top + 2, wallZ}, {kWidth + 3, 4, 0.3f}, "Materials/DsEndWall");
  for (float side : {-1.0f, 1.0f})
    AddPart(*wall, "Pumpkin", PrimitiveType::Sphere, {side * (kWidth / 2 + 0.6f), top + 0.4f, wallZ - 0.6f},
            {0.8f, 0.65f, 0.8f}, "Materials/DsFinishBanner");
  wall->SetActive(false);
  auto* wallBranding = platform->AddComponent<DirectSalesObjectGroupController>();
  wallBranding->ListenOnLevelInitialized = true;
  // There is no entry for None, unlike at the finish line, as the wall has no plain counterpart.
  // The controller sits on the platform, which stays active while the wall is hidden.
  wallBranding->ParentHolderList = {{DSType::Halloween, wall}};
  // One unit past the last step and 2 high, so it is crossed just after she steps onto the
  // platform.
  GameObject* finisherGo = Trigger(root, "BonusFinisher", {0, top + 1, end + 1}, {kWidth, 2, 0.4f});
  auto* finisher = finisherGo->AddComponent<BonusFinisher>();
  // Confetti thrown up from both sides of the podium's top, in the running campaign's colours.
  finisher->ConfettiColorController = finisherGo->AddComponent<DirectSalesConfettiController>();
  for (float side : {-1.0f, 1.0f})
    finisher->ConfettiParticles.push_back(
        AddParticleSpawner(root, ParticleKeys::Confetti, {side * (kWidth / 2 + 0.3f), top + 0.2f, end + 1.5f}));

  for (int i = 0; i < 6; ++i) {  // spectators along both sides
    const float side = i % 2 ? 1.0f : -1.0f;
    GameObject* figure = GameObject::Create("Spectator", root.transform());
    // The integer division gives the spectators in pairs the same z: 2, 8 and 14, with even
    // indices on the left and odd ones on the right.
    figure->transform()->SetLocalPosition({side * (kWidth / 2 + 1.5f), 0, 2.0f + (i / 2) * 6.0f});
    AddPart(*figure, "Body", PrimitiveType::Capsule, {0, 1, 0}, {0.6f, 1, 0.6f}, "Materials/Spectator");
    AddPart(*figure, "Head", PrimitiveType::Sphere, {0, 2.25f, 0}, {0.45f, 0.45f, 0.45f}, "Materials/SpectatorHead");
    figure->AddComponent<engine::Animator>(engine::AnimatorController::Load(FinishPaths::kAudienceAnimator));
    // True for indices 0 and 3, the front left and middle right spectators; the other four do not
    // stand on waking.
    figure->AddComponent<AudienceController>()->StandOnAwake = i % 3 == 0;
  }
}

}  // namespace

void RegisterFinishContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  // The builders repeat these paths as plain strings, so a path changed here has to change there
  // too.
  RegisterColorMaterial("Materials/FinishPost", "FinishPost", {0.95f, 0.95f, 0.95f});
  RegisterColorMaterial("Materials/FinishBanner", "FinishBanner", {1.0f, 0.35f, 0.65f});
  // Also colours the pumpkins by the end wall, not just the campaign's banner.
  RegisterColorMaterial("Materials/DsFinishBanner", "DsFinishBanner", {1.0f, 0.52f, 0.1f});
  RegisterColorMaterial("Materials/DsEndWall", "DsEndWall", {0.24f, 0.1f, 0.34f});
  RegisterColorMaterial("Materials/FinishLight", "FinishLight", {1, 1, 1});
  RegisterColorMaterial("Materials/FinishDark", "FinishDark", {0.1f, 0.1f, 0.12f});
  RegisterColorMaterial("Materials/PodiumLight", "PodiumLight", {0.98f, 0.9f, 0.95f});
  RegisterColorMaterial("Materials/PodiumDark", "PodiumDark", {0.9f, 0.75f, 0.85f});
  // Shared by the step labels and the end platform.
  RegisterColorMaterial("Materials/PodiumLabel", "PodiumLabel", {1.0f, 0.8f, 0.2f});
  RegisterColorMaterial("Materials/Spectator", "Spectator", {0.4f, 0.45f, 0.6f});
  RegisterColorMaterial("Materials/SpectatorHead", "SpectatorHead", {0.9f, 0.75f, 0.65f});
  RegisterParticleContent();  // the podium's confetti
  // BuildPodium loads the animator by this path, so it is registered ahead of the podium's
  // template.
  engine::AnimatorController::Register(FinishPaths::kAudienceAnimator, BuildAudienceAnimator);
  engine::Resources::RegisterTemplate(FinishPaths::kFinishLine, BuildFinishLine);
  engine::Resources::RegisterTemplate(FinishPaths::kPodium, BuildPodium);
}

}  // namespace pruxa
