#include "game/content/UnlockContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ScreenParts.h"
#include "game/ui/ProgressBarUiController.h"
#include "game/ui/ProgressBarV2MaskAnimator.h"
#include "game/ui/UnlockUiController.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using namespace screen_parts;

namespace {

const Color kGlow{1.0f, 0.86f, 0.45f, 0.55f};
const Color kGradient{0.98f, 0.55f, 0.75f, 0.6f};
constexpr int kSlots = 5;
constexpr float kSlotWidth = 150;

// Spinning glows in the middle (the showroom renders the model over them), the item's name above, the claim
// button and the lose button below.
void BuildUnlockOffer(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<UnlockUiController>();
  engine::Transform* r = root.transform();
  GameObject* gradient = Node("BackgroundGradient", r, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  screen->_backgroundGradient = Fill(*gradient, kGradient);
  screen->_backgroundMovable = Node("BackgroundMovable", r, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->transform();
  for (float size : {900.0f, 700.0f}) {
    GameObject* glow = Node("Glow", r, {0.5f, 0.5f}, {0, 80}, {size, size});
    Fill(*glow, kGlow);
    screen->Glows.emplace_back(glow->transform());
  }
  TextNode("Title", r, {0, 760}, {1000, 140}, 96, Color::White(), "NEW ITEM!");
  screen->CharacterNames.emplace_back(TextNode("ItemName", r, {0, 620}, {1000, 120}, 72, kInk));
  engine::Text* lose = nullptr;
  screen->ClaimButton = ButtonNode("ClaimButton", r, {0, -560}, {680, 170}, kGreen, "WATCH AD");
  screen->LoseButton = ButtonNode("LoseButton", r, {0, -760}, {420, 110}, kGrey, "LOSE HER", &lose);
  screen->LoseItButtonText = lose;
}

// A row of slots; each has its three state elements, a text and an icon.
void BuildV1Row(ProgressBarUiController& bar, engine::Transform* row) {
  const Color states[] = {kGrey, kPink, kTile};
  for (int i = 0; i < kSlots; ++i) {
    GameObject* go = Node("Slot", row, {0.5f, 0.5f}, {(i - 2) * kSlotWidth, 0}, {130, 130});
    auto* slot = go->AddComponent<ProgressBarSlot>();
    for (const Color& color : states) {
      GameObject* state = Node("State", go->transform(), {0.5f, 0.5f}, {0, 0}, {130, 130});
      Fill(*state, color);
      slot->_states.emplace_back(state);
    }
    slot->_text = TextNode("Level", go->transform(), {0, 0}, {130, 130}, 60, Color::White());
    slot->_image = Fill(*Node("Icon", go->transform(), {0.5f, 0.5f}, {0, 0}, {100, 100}), Color::White());
    bar._slots.emplace_back(slot);
  }
}

// The rich row: per-state texts and icons, the next unlock's picture on the last slot, a mask with its shine.
void BuildV2Row(ProgressBarUiController& bar, engine::Transform* row) {
  GameObject* mask = Node("Mask", row, {0, 0.5f}, {0, 0}, {135, 79.22f});
  Fill(*mask, kPink);
  auto* animator = mask->AddComponent<ProgressBarV2MaskAnimator>();
  animator->ShineEffect = Node("Shine", mask->transform(), {0, 0.5f}, {0, 0}, {40, 79.22f})->transform();
  animator->LastPlace = Node("ShineEnd", mask->transform(), {1, 0.5f}, {0, 0}, {1, 1})->transform();
  GameObject* shortRect = Node("ShortMask", row, {0, 0.5f}, {10, 0}, {1, 1});
  animator->ShortRect = static_cast<engine::RectTransform*>(shortRect->transform());
  for (int i = 0; i < kSlots; ++i) {
    GameObject* go = Node("SlotV2", row, {0.5f, 0.5f}, {(i - 2) * kSlotWidth, 0}, {140, 140});
    auto* slot = go->AddComponent<ProgressBarV2Slot>();
    engine::Transform* t = go->transform();
    for (const char* name : {"Previous", "Current", "Next"}) slot->_states.emplace_back(Node(name, t, {0.5f, 0.5f}, {0, 0}, {140, 140}));
    slot->PreviousStateText = TextNode("Text", slot->_states[0]->transform(), {0, 0}, {140, 140}, 56, kGrey);
    slot->CurrentStateText = {TextNode("Text", slot->_states[1]->transform(), {0, 0}, {140, 140}, 64, Color::White())};
    slot->NextStateText = TextNode("Text", slot->_states[2]->transform(), {0, 0}, {140, 140}, 56, kInk);
    slot->PreviousStateImage = Fill(*Node("Icon", slot->_states[0]->transform(), {0.5f, 0.5f}, {0, 0}, {100, 100}), Color::White());
    slot->CurrentStateImage = {Fill(*Node("Icon", slot->_states[1]->transform(), {0.5f, 0.5f}, {0, 0}, {110, 110}), Color::White())};
    slot->NextStateImage = Fill(*Node("Icon", slot->_states[2]->transform(), {0.5f, 0.5f}, {0, 0}, {100, 100}), Color::White());
    if (i == kSlots - 1) {
      slot->CharacterImage = Fill(*Node("NextUnlock", t, {0.5f, 0.5f}, {0, 110}, {160, 160}), Color::White());
      slot->_emptyImageRect = static_cast<engine::RectTransform*>(Node("EmptyWidth", t, {0.5f, 0.5f}, {0, 0}, {110, 140})->transform());
    }
    bar._slotsV2.emplace_back(slot);
  }
}

// A band under the top bar holding both rows.
void BuildProgressBar(GameObject& root) {
  ScreenRoot(root);
  auto* bar = root.AddComponent<ProgressBarUiController>();
  engine::Transform* r = root.transform();
  GameObject* band = Node("Background", r, {0.5f, 1}, {0, -330}, {860, 170});
  Fill(*band, kTile);
  bar->_backGround = band;
  GameObject* v1 = Node("RowV1", r, {0.5f, 1}, {0, -330}, {800, 150});
  BuildV1Row(*bar, v1->transform());
  GameObject* v2 = Node("RowV2", r, {0.5f, 1}, {0, -330}, {800, 150});
  BuildV2Row(*bar, v2->transform());
  bar->_startPos = static_cast<engine::RectTransform*>(Node("StartPos", r, {0.5f, 0.5f}, {0, 0}, {1, 1})->transform());
  bar->_levelEndPos = Node("LevelEndPos", r, {0.5f, 0.5f}, {0, 300}, {1, 1})->transform();
}

}  // namespace

void RegisterUnlockContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterScreen(UnlockPaths::kUnlockOffer, BuildUnlockOffer);
  RegisterScreen(UnlockPaths::kProgressBar, BuildProgressBar);
}

}  // namespace pruxa
