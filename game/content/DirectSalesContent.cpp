/*
 * Gives the game its campaign looks: skins on screen parts, decorations on screens and branded
 * scenery along the runway. The Skin functions add a controller and fill it from DSLookList by
 * element name, while CampaignDecorations builds one hidden group per campaign. BuildDirectSales
 * sets up the scene side, registering the scenery materials and templates before it creates its
 * controllers. Nothing here picks the running campaign; the controllers are only given their data
 * by DSType.
 */
#include "game/content/DirectSalesContent.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/ui/RectTransform.h"
#include "game/content/PrimitivePart.h"
#include "game/content/ScreenParts.h"
#include "game/economy/DSFashionWeekController.h"
#include "game/economy/directsales/DSEnvironmentController.h"
#include "game/economy/directsales/DSLookList.h"
#include "game/modes/FashionWeekManager.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector2;
using namespace screen_parts;

namespace {

// Handed to the environment controller as they stand. The templates registered below have names of
// their own, without the Environments prefix and with a variant digit at the end.
constexpr const char* kHalloweenScenery = "Environments/DirectSales/HalloweenScenery";
constexpr const char* kFantasyIslandScenery = "Environments/DirectSales/FantasyIslandScenery";

// Pumpkins and lanterns beside the runway; `variant` changes the glow from band to band of levels.
void BuildHalloweenScenery(GameObject& root, int variant) {
  const char* lantern = variant == 0 ? "Materials/DsPumpkin" : variant == 1 ? "Materials/DsLanternViolet" : "Materials/DsLanternGreen";
  // Twelve rows 14 apart, z from 8 to 162. The side also shifts the pumpkins along z, so the first
  // pair stands at 5 and 11, while both posts stand at 15, midway to the next row.
  for (int i = 0; i < 12; ++i) {
    const float z = 8.0f + i * 14.0f;
    for (float side : {-1.0f, 1.0f}) {
      GameObject* pumpkin = AddPart(root, "Pumpkin", PrimitiveType::Sphere, {side * 3.4f, 0.35f, z + side * 3},
                                    {0.9f, 0.7f, 0.9f}, "Materials/DsPumpkin");
      AddPart(*pumpkin, "Stem", PrimitiveType::Cylinder, {0, 0.6f, 0}, {0.12f, 0.3f, 0.12f}, "Materials/DsStem");
      AddPart(root, "Post", PrimitiveType::Cylinder, {side * 4.4f, 1.2f, z + 7}, {0.12f, 1.2f, 0.12f}, "Materials/DsStem");
      AddPart(root, "Lantern", PrimitiveType::Sphere, {side * 4.4f, 2.5f, z + 7}, {0.45f, 0.45f, 0.45f}, lantern);
    }
  }
}

// Palm-green mounds and shells beside the runway.
void BuildIslandScenery(GameObject& root, int variant) {
  // Only variant 0 gets coral shells; 1 and 2 both take the green lantern material that the
  // Halloween scenery also uses.
  const char* shell = variant == 0 ? "Materials/DsCoral" : "Materials/DsLanternGreen";
  for (int i = 0; i < 12; ++i) {
    const float z = 6.0f + i * 14.0f;
    for (float side : {-1.0f, 1.0f}) {
      AddPart(root, "Mound", PrimitiveType::Sphere, {side * 4.0f, 0.1f, z}, {1.6f, 0.6f, 1.6f}, "Materials/DsLagoon");
      AddPart(root, "Shell", PrimitiveType::Sphere, {side * 3.2f, 0.3f, z + 5}, {0.5f, 0.35f, 0.5f}, shell);
    }
  }
}

void RegisterSceneryContent() {
  // A second call returns early, so the names below are registered once.
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterColorMaterial("Materials/DsPumpkin", "DsPumpkin", {1.0f, 0.52f, 0.1f});
  RegisterColorMaterial("Materials/DsStem", "DsStem", {0.16f, 0.1f, 0.2f});
  RegisterColorMaterial("Materials/DsLanternViolet", "DsLanternViolet", {0.65f, 0.35f, 1.0f});
  RegisterColorMaterial("Materials/DsLanternGreen", "DsLanternGreen", {0.45f, 1.0f, 0.45f});
  RegisterColorMaterial("Materials/DsCoral", "DsCoral", {1.0f, 0.5f, 0.4f});
  RegisterColorMaterial("Materials/DsLagoon", "DsLagoon", {0.1f, 0.7f, 0.6f});
  RegisterColorMaterial("Materials/DsBonusGround", "DsBonusGround", {0.24f, 0.1f, 0.34f});
  for (int variant = 0; variant < 3; ++variant) {
    // The builder can run after this loop has moved on, so it holds its own copy of variant. Three
    // variants make six templates, numbered 0 to 2 per campaign.
    engine::Resources::RegisterTemplate("DirectSales/HalloweenScenery" + std::to_string(variant),
                                        [variant](GameObject& root) { BuildHalloweenScenery(root, variant); });
    engine::Resources::RegisterTemplate("DirectSales/FantasyIslandScenery" + std::to_string(variant),
                                        [variant](GameObject& root) { BuildIslandScenery(root, variant); });
  }
}

GameObject* Decoration(GameObject& parent, const char* name, const char* sprite, Vector2 pos, Vector2 size) {
  GameObject* go = Node(name, parent.transform(), {0.5f, 0.5f}, pos, size);
  // Decorations take no raycasts, so they don't catch touches meant for the buttons.
  Picture(*go, sprite)->SetRaycastTarget(false);
  return go;
}

}  // namespace

// Returns a controller even when the element isn't in the look list; its colour list then stays as
// the component was created. A misspelt element name therefore passes without an error here.
DSColorController* SkinColor(GameObject& on, engine::Image* image, const char* element) {
  auto* skin = on.AddComponent<DSColorController>();
  skin->Image = image;
  if (const DSLook* look = DSLookList::Find(element)) skin->SerializableList = look->Colors;
  return skin;
}

DSSpriteController* SkinSprite(GameObject& on, engine::Image* image, const char* element) {
  auto* skin = on.AddComponent<DSSpriteController>();
  skin->Image = image;
  if (const DSLook* look = DSLookList::Find(element)) skin->SpriteSerializableList = look->Sprites;
  return skin;
}

// The object must be a UI one, since the cast to RectTransform is unchecked.
DSPositionController* SkinPosition(GameObject& on, const char* element) {
  auto* skin = on.AddComponent<DSPositionController>();
  skin->ObjectTransform = static_cast<engine::RectTransform*>(on.transform());
  if (const DSLook* look = DSLookList::Find(element)) skin->SerializableList = look->Positions;
  return skin;
}

// The returned controller maps each DSType to its group. Moving parts are appended to the caller's
// movable, so its earlier entries stay and a second call adds more. The left bat starts at top,
// the right one 90 lower.
DSObjectGroupController* CampaignDecorations(GameObject& parent, DSAnimationController& movable, float top) {
  GameObject* holder = Node("CampaignDecorations", parent.transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  struct Part {
    const char* name;
    const char* sprite;
    Vector2 pos, size, swing;  // a zero swing stands still
  };
  const struct {
    DSType type;
    const char* name;
    std::vector<Part> parts;
  } campaigns[] = {
      {DSType::Halloween, "Halloween",
       {{"BatLeft", "Sprites/DirectSales/Bat", {-360, top}, {200, 100}, {-300, top + 60}},
        {"BatRight", "Sprites/DirectSales/Bat", {380, top - 90}, {160, 80}, {320, top - 20}},
        {"PumpkinLeft", "Sprites/DirectSales/Pumpkin", {-420, -420}, {170, 170}, {0, 0}},
        {"PumpkinRight", "Sprites/DirectSales/Pumpkin", {430, -440}, {140, 140}, {0, 0}}}},
      {DSType::FantasyIsland, "FantasyIsland",
       {{"ShellLeft", "Sprites/DirectSales/Shell", {-420, -420}, {140, 140}, {-420, -390}},
        {"ShellRight", "Sprites/DirectSales/Shell", {430, -440}, {110, 110}, {430, -410}}}},
  };
  auto* groups = holder->AddComponent<DSObjectGroupController>();
  // None has an entry too, with no objects in it.
  groups->SerializableList.push_back({DSType::None, {}});
  for (const auto& campaign : campaigns) {
    GameObject* group = Node(campaign.name, holder->transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    for (const Part& part : campaign.parts) {
      GameObject* go = Decoration(*group, part.name, part.sprite, part.pos, part.size);
      // A swing is an end position in the group, not an offset: with top at 600, the left bat goes
      // from (-360, 600) to (-300, 660). A part meant to end at the exact centre would count as
      // still.
      if (part.swing.x == 0 && part.swing.y == 0) continue;
      // The target is a sibling with the same anchor, so both positions are measured from the same
      // point.
      GameObject* target = Node("SwingTarget", group->transform(), {0.5f, 0.5f}, part.swing, {1, 1});
      DSAnimationController::DirectSalesMovableObject entry;
      entry.DSType = campaign.type;
      entry.Movable = go->transform();
      entry.TargetPos = target->transform();
      entry._duration = 1.6f;
      movable.MovableList.push_back(entry);
    }
    groups->SerializableList.push_back({campaign.type, {group}});
    group->SetActive(false);
  }
  return groups;
}

void BuildDirectSales() {
  engine::Resources::RegisterDataType<DSEnvironmentSo>();
  RegisterSceneryContent();
  GameObject* root = GameObject::Create("DirectSales");
  auto* bonus = root->AddComponent<DSFashionWeekController>();
  // The Halloween city, played on the last fashion-week layout; the controller owns the very record.
  auto city = std::make_shared<FashionWeekProgress>();
  city->Name = "Halloween";
  city->_Difficulty = Difficulty::Bonus;
  bonus->FashionWeekProgressData.push_back({DSType::Halloween, city, "FashionWeek_08"});
  bonus->EnvironmentSet = "Environments/Night";
  // Its top lies at -0.51 and it reaches from z -50 to 350, well past the last scenery at 169. It
  // starts hidden, and the bonus controller gets the pointer to it.
  GameObject* ground = AddPart(*root, "BonusLevelGround", PrimitiveType::Cube, {0, -0.56f, 150}, {40, 0.1f, 400},
                               "Materials/DsBonusGround");
  ground->SetActive(false);
  bonus->BonusLevelGroundTexture = ground;

  auto* scenery = GameObject::Create("CampaignScenery", root->transform())->AddComponent<DSEnvironmentController>();
  scenery->EnvironmentList.push_back({DSType::Halloween, kHalloweenScenery, {}});
  scenery->EnvironmentList.push_back({DSType::FantasyIsland, kFantasyIslandScenery, {}});
}

}  // namespace pruxa
