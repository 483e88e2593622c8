/*
 * Builds two UI templates, a full-screen chest room and a key counter shown during a level, and
 * registers each builder under its path. A builder receives the root object, adds the controller
 * component to it, creates the child nodes and stores references to many of them in the
 * controller's fields, so the fields must be kept in step with the node tree. Both use the same
 * key icon helper. The room repeats one tile builder for its chests, while the counter keeps a
 * single hidden key as a template.
 */
#include "game/content/ChestContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/content/DirectSalesContent.h"
#include "game/content/ScreenParts.h"
#include "game/content/SpriteContent.h"
#include "game/ui/levelend/ChestGridPart.h"
#include "game/ui/levelend/ChestInGameUIController.h"
#include "game/ui/levelend/ChestUnlockController.h"
#include "game/ui/levelend/InfinityRotate.h"
#include "game/ui/levelend/KeyUIController.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace screen_parts;

namespace {

const Color kGold{0.98f, 0.78f, 0.25f, 1.0f};

// A key icon: the held key over an empty slot of the same size.
KeyUIController* KeyIcon(const char* name, engine::Transform* parent, Vector2 pos) {
  // Both images start active and nothing here picks between them; the two fields set below let the
  // controller do so. The empty slot is created first so that the held key lies on top of it.
  GameObject* go = Node(name, parent, {0.5f, 0.5f}, pos, {110, 110});
  auto* key = go->AddComponent<KeyUIController>();
  GameObject* empty = Node("InactiveKey", go->transform(), {0.5f, 0.5f}, {0, 0}, {110, 110});
  Picture(*empty, SpritePaths::kKeyEmpty)->SetPreserveAspect(true);
  GameObject* held = Node("ActiveKey", go->transform(), {0.5f, 0.5f}, {0, 0}, {110, 110});
  Picture(*held, SpritePaths::kKey)->SetPreserveAspect(true);
  key->ActiveKeyImage = held;
  key->InactiveKeyImage = empty;
  return key;
}

// Fills a grid of three columns from left to right, then down. Index 5 is column 2, row 1: x is
// 310 and y is -290, and the further -130, half the tile's height, brings it to -420 below the
// grid's top edge. The division by 3 has to stay an integer one to give whole rows.
void Chest(engine::Transform* grid, int index) {
  const Vector2 pos{(index % 3 - 1) * 310.0f, -(index / 3) * 290.0f};
  GameObject* go = Node("Chest", grid, {0.5f, 1}, pos + Vector2(0, -130), {280, 260});
  auto* chest = go->AddComponent<ChestGridPart>();
  chest->BackgroundImage = Picture(*go, SpritePaths::kChestTile);
  chest->TileSprite = chest->BackgroundImage->sprite();
  // Look holders only: the chest reads them when it closes.
  chest->DSColorController = SkinColor(*go, nullptr, "ChestTile");
  chest->DSSpriteController = SkinSprite(*go, nullptr, "ChestTile");
  chest->Button = go->AddComponent<engine::Button>();
  GameObject* picture = Node("ChestImage", go->transform(), {0.5f, 0.5f}, {0, 0}, {200, 170});
  chest->ChestImage = Picture(*picture, SpritePaths::kChestClosed);
  chest->ChestImage->SetPreserveAspect(true);
  GameObject* gem = Node("GemImage", go->transform(), {0.5f, 0.5f}, {0, 40}, {110, 110});
  chest->GemImage = Picture(*gem, SpritePaths::kGem);
  chest->GemAmount = TextNode("GemAmount", go->transform(), {0, -75}, {260, 80}, 60, kInk);
  GameObject* special = Node("SpecialImage", go->transform(), {0.5f, 0.5f}, {0, 0}, {220, 220});
  chest->SpecialImage = Picture(*special, SpritePaths::kChestPrize);
  chest->SpecialImage->SetPreserveAspect(true);
  // A new tile shows only the closed chest; the gem, its amount and the special prize stay hidden
  // until something activates them.
  for (GameObject* opened : {gem, chest->GemAmount->gameObject(), special}) opened->SetActive(false);
}

void BuildChestRoom(GameObject& root) {
  ScreenRoot(root);
  GameObject* dim = Node("Dim", root.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The node was made with size zero. Once its anchors stretch to the parent's corners, that size
  // counts as the difference from the parent, so the backdrop fills the screen.
  auto* dimRect = static_cast<engine::RectTransform*>(dim->transform());
  dimRect->SetAnchors({0, 0}, {1, 1});
  DSColorController* backdrop = SkinColor(*dim, Picture(*dim, SpritePaths::kChestBackground, Color(1, 1, 1, 0.96f)),
                                          "ChestBackground");
  engine::Transform* r = root.transform();
  auto* room = root.AddComponent<ChestUnlockController>();
  auto* skin = root.AddComponent<DSChestController>();
  room->DSChestController = skin;
  skin->DirectSalesState = {backdrop};
  // This assignment replaces the whole list, so the glow's colour controller has to be pushed
  // after it. The backdrop is in both lists, the glow only in the custom one.
  skin->CustomDirectSalesState = {backdrop};
  TextNode("Title", r, {0, 790}, {1000, 140}, 96, kGold, "OPEN THE CHESTS");

  GameObject* prize = Node("BestOffer", r, {0.5f, 0.5f}, {0, 560}, {300, 300});
  GameObject* glow = Node("Glow", prize->transform(), {0.5f, 0.5f}, {0, 0}, {300, 300});
  // The campaign's own item as the prize glows in the campaign colour.
  skin->CustomDirectSalesState.push_back(SkinColor(*glow, Picture(*glow, SpritePaths::kGlow), "ChestPrizeGlow"));
  room->Glow = glow->AddComponent<InfinityRotate>();
  GameObject* picture = Node("BestOfferImage", prize->transform(), {0.5f, 0.5f}, {0, 0}, {230, 230});
  room->BestOfferImage = Picture(*picture, SpritePaths::kChestPrize);
  room->BestOfferImage->SetPreserveAspect(true);
  GameObject* gem = Node("DefaultGem", prize->transform(), {0.5f, 0.5f}, {0, 30}, {150, 150});
  Picture(*gem, SpritePaths::kGem);
  room->DefaultGem = gem;
  // The amount is a child of the default gem, so hiding the gem hides its text too.
  room->GemText = TextNode("GemText", gem->transform(), {0, -115}, {300, 80}, 66, Color::White());

  GameObject* keys = Node("Keys", r, {0.5f, 0.5f}, {0, 335}, {420, 120});
  // Subtracting 1 centres a row of three: the keys stand at x -140, 0 and 140. Another key count
  // would need another offset.
  for (int i = 0; i < ChestUnlockController::KeysPerRound; ++i)
    KeyIcon("Key", keys->transform(), {(i - 1) * 140.0f, 0});

  GameObject* grid = Node("Chests", r, {0.5f, 0.5f}, {0, -165}, {940, 860});
  for (int i = 0; i < ChestUnlockController::ChestCount; ++i) Chest(grid->transform(), i);

  room->Claim3More = ButtonNode("Claim3More", r, {0, -690}, {700, 150}, kGreen, "CLAIM 3 MORE KEYS");
  AdBadge(*room->Claim3More);
  room->LoseIt = ButtonNode("LoseIt", r, {0, -850}, {420, 100}, kGrey, "LOSE IT");
  // Both buttons are built hidden, so the room opens without them.
  room->Claim3More->gameObject()->SetActive(false);
  room->LoseIt->gameObject()->SetActive(false);
}

// No raycaster: the counter shows over the runway and never takes a touch.
void BuildKeyCounter(GameObject& root) {
  auto* rootRect = static_cast<engine::RectTransform*>(root.transform());
  rootRect->SetAnchors({0, 0}, {1, 1});
  rootRect->SetSizeDelta({0, 0});
  root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::CanvasGroup>();
  auto* counter = root.AddComponent<ChestInGameUIController>();

  GameObject* group = Node("VerticalGroup", root.transform(), {1, 0.62f}, {0, 0}, {210, 420});
  auto* groupRect = static_cast<engine::RectTransform*>(group->transform());
  groupRect->SetPivot({1, 0.5f});
  // With the pivot on the group's right edge, x is measured from the screen's right edge to that
  // edge. The group starts at the controller's hidden position.
  groupRect->SetAnchoredPosition({ChestInGameUIController::HiddenX, 0});
  Picture(*group, SpritePaths::kToast);
  auto* layout = group->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  layout->SetSpacing(20);
  // With size control and expansion off, the keys keep their own size. Three of 110 with two gaps
  // of 20 take 370 of the group's 420 height.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetPadding({0, 60, 0, 0});
  counter->VerticalGroup = groupRect;

  // The template hangs on the root, outside the group, so the layout does not count it as an
  // entry, and it is inactive so it never shows itself.
  KeyUIController* key = KeyIcon("KeyTemplate", root.transform(), {0, 0});
  key->gameObject()->SetActive(false);
  counter->KeyTemplate = key;
}

}  // namespace

void RegisterChestContent() {
  RegisterScreen(ChestPaths::kChestRoom, BuildChestRoom);
  RegisterScreen(ChestPaths::kKeyCounter, BuildKeyCounter);
}

}  // namespace pruxa
