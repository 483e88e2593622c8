#include "game/content/UnlockContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "game/content/IconSprites.h"
#include "game/content/DirectSalesContent.h"
#include "game/content/ScreenParts.h"
#include "game/content/ShowroomContent.h"
#include "game/content/SpriteContent.h"
#include "game/ui/levelend/ProgressBarManager.h"
#include "game/ui/levelend/ProgressBarUiController.h"
#include "game/ui/levelend/ProgressBarV2MaskAnimator.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/offers/UnlockUiController.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using namespace screen_parts;

namespace {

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
  SkinColor(*gradient, screen->_backgroundGradient.Get(), "UnlockGradient");
  screen->_backgroundMovable = Node("BackgroundMovable", r, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->transform();
  screen->DSControllerTester = root.AddComponent<DSControllerTester>();
  screen->_dsMovable = root.AddComponent<DSAnimationController>();
  CampaignDecorations(root, *screen->_dsMovable, 700);
  for (float size : {900.0f, 700.0f}) {
    GameObject* glow = Node("Glow", r, {0.5f, 0.5f}, {0, 80}, {size, size});
    Picture(*glow, SpritePaths::kGlow);
    screen->Glows.emplace_back(glow->transform());
  }
  AddShowroomView(r, {0, 80}, {810, 1080});
  TextNode("Title", r, {0, 760}, {1000, 140}, 96, Color::White(), "NEW ITEM!");
  screen->CharacterNames.emplace_back(TextNode("ItemName", r, {0, 620}, {1000, 120}, 72, kInk));
  engine::Text* lose = nullptr;
  screen->ClaimButton = ButtonNode("ClaimButton", r, {0, -560}, {680, 170}, kGreen, "WATCH AD");
  AdBadge(*screen->ClaimButton);
  screen->LoseButton = ButtonNode("LoseButton", r, {0, -760}, {420, 110}, kGrey, "LOSE HER", &lose);
  screen->LoseItButtonText = lose;
}

// The V2 icons by state; one set for the program (the slots point at it), its sprites loaded again at each build.
const ProgressBarV2SpriteSO& ProgressBarSprites() {
  static ProgressBarV2SpriteSO sprites;
  sprites = {LoadIcon(IconPaths::kPreviousHeel), LoadIcon(IconPaths::kPreviousPet), LoadIcon(IconPaths::kCurrentHeel),
             LoadIcon(IconPaths::kCurrentPet),  LoadIcon(IconPaths::kNextHeel),    LoadIcon(IconPaths::kNextPet)};
  return sprites;
}

// The state looks: a finished level on a green disc, the current one on pink, the next ones on a pale disc.
const Color kStatePlates[] = {kGreen, kPink, kPanel};
const Color kPreviousColor = Color::White(), kCurrentColor = Color::White(), kNextColor = kInk;

engine::RectTransform* RectOf(GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

// A row of slots; each has its three state discs, a text and an icon.
void BuildV1Row(ProgressBarUiController& bar, engine::Transform* row) {
  for (int i = 0; i < kSlots; ++i) {
    GameObject* go = Node("Slot", row, {0.5f, 0.5f}, {(i - 2) * kSlotWidth, 0}, {130, 130});
    auto* slot = go->AddComponent<ProgressBarSlot>();
    for (const Color& color : kStatePlates) {
      GameObject* state = Node("State", go->transform(), {0.5f, 0.5f}, {0, 0}, {130, 130});
      Fill(*state, color)->SetSprite(LoadIcon(IconPaths::kDisc));
      slot->_states.emplace_back(state);
    }
    slot->_text = TextNode("Level", go->transform(), {0, 0}, {130, 130}, 60, kNextColor);
    slot->_image = Fill(*Node("Icon", go->transform(), {0.5f, 0.5f}, {0, 0}, {96, 96}), kNextColor);
    bar._slots.emplace_back(slot);
  }
}

// The rich row: a pale rail, the pink mask that grows from the left to the current slot (its shine clipped to
// it), and over them the slots with per-state texts and icons; the last slot also shows the next unlock.
void BuildV2Row(ProgressBarUiController& bar, engine::Transform* row, const ProgressBarV2SpriteSO& sprites) {
  constexpr float kRail = 729, kHeight = ProgressBarV2MaskAnimator::MaskHeight;
  GameObject* rail = Node("Rail", row, {0, 0.5f}, {0, 0}, {kRail, kHeight});
  RectOf(rail)->SetPivot({0, 0.5f});
  Picture(*rail, SpritePaths::kRow, Color(1, 1, 1, 0.85f));
  GameObject* mask = Node("Mask", row, {0, 0.5f}, {0, 0}, {135, kHeight});
  RectOf(mask)->SetPivot({0, 0.5f});
  Picture(*mask, SpritePaths::kProgressFill);
  mask->AddComponent<engine::Mask>();
  auto* animator = mask->AddComponent<ProgressBarV2MaskAnimator>();
  GameObject* shine = Node("Shine", mask->transform(), {0, 0.5f}, {-30, 0}, {36, kHeight});
  Fill(*shine, Color(1, 1, 1, 0.6f))->SetRaycastTarget(false);
  animator->ShineEffect = shine->transform();
  animator->LastPlace = Node("ShineEnd", mask->transform(), {1, 0.5f}, {30, 0}, {1, 1})->transform();
  animator->ShortRect = RectOf(Node("ShortMask", row, {0, 0.5f}, {0, 0}, {1, 1}));
  // Slot centres just inside where the mask ends for each current slot.
  const float centres[kSlots] = {68, 203, 326, 436, 610};
  for (int i = 0; i < kSlots; ++i) {
    const bool last = i == kSlots - 1;
    const float width = last ? 220 : 126;
    GameObject* go = Node("SlotV2", row, {0, 0.5f}, {centres[i], 0}, {width, 140});
    auto* slot = go->AddComponent<ProgressBarV2Slot>();
    slot->_spriteSo = &sprites;
    engine::Transform* t = go->transform();
    for (const char* name : {"Previous", "Current", "Next"}) {
      GameObject* state = Node(name, t, {0.5f, 0.5f}, {0, 0}, {126, 140});
      slot->_states.emplace_back(state);
    }
    // The current level stands out on a white disc over the mask's end.
    Fill(*Node("Disc", slot->_states[1]->transform(), {0.5f, 0.5f}, {0, 0}, {112, 112}), Color::White())
        ->SetSprite(LoadIcon(IconPaths::kDisc));
    slot->PreviousStateText = TextNode("Text", slot->_states[0]->transform(), {0, 0}, {126, 140}, 54, Color::White());
    slot->CurrentStateText = {TextNode("Text", slot->_states[1]->transform(), {0, 0}, {126, 140}, 64, kPink)};
    slot->NextStateText = TextNode("Text", slot->_states[2]->transform(), {0, 0}, {126, 140}, 54, kInk);
    slot->PreviousStateImage = Fill(*Node("Icon", slot->_states[0]->transform(), {0.5f, 0.5f}, {0, 0}, {84, 84}), Color::White());
    slot->CurrentStateImage = {Fill(*Node("Icon", slot->_states[1]->transform(), {0.5f, 0.5f}, {0, 0}, {92, 92}), kPink)};
    slot->NextStateImage = Fill(*Node("Icon", slot->_states[2]->transform(), {0.5f, 0.5f}, {0, 0}, {84, 84}), Color::White());
    if (last) {
      slot->CharacterImage = Fill(*Node("NextUnlock", t, {0.5f, 0.5f}, {60, 0}, {100, 130}), Color::White());
      slot->_emptyImageRect = RectOf(Node("EmptyWidth", t, {0.5f, 0.5f}, {0, 0}, {110, 140}));
      // Without a picture the slot narrows and the states sit at its left.
      for (auto& state : slot->_states) RectOf(state.Get())->SetAnchoredPosition({-47, 0});
    }
    bar._slotsV2.emplace_back(slot);
  }
}

// Both rows on a dark band under the top bar, framed in the fog's colour (the manager tints the frame).
void BuildProgressBar(GameObject& root) {
  constexpr float kTop = -265;  // the band's centre under the top bar, clear of the menu's button columns
  ScreenRoot(root);
  auto* bar = root.AddComponent<ProgressBarUiController>();
  engine::Transform* r = root.transform();
  GameObject* frame = Node("Background", r, {0.5f, 1}, {0, kTop}, {880, 190});
  Picture(*frame, SpritePaths::kRow);
  Picture(*Node("Band", frame->transform(), {0.5f, 0.5f}, {0, 0}, {860, 170}), SpritePaths::kToast);
  bar->_backGround = frame;
  GameObject* v1 = Node("RowV1", r, {0.5f, 1}, {0, kTop}, {800, 150});
  BuildV1Row(*bar, v1->transform());
  GameObject* v2 = Node("RowV2", r, {0.5f, 1}, {0, kTop}, {729, 150});
  BuildV2Row(*bar, v2->transform(), ProgressBarSprites());
  bar->_startPos = RectOf(Node("StartPos", r, {0.5f, 0.5f}, {0, 0}, {1, 1}));
  // At a simplified level end the band sits above the win screen's dial.
  bar->_levelEndPos = Node("LevelEndPos", r, {0.5f, 0.5f}, {0, -175}, {1, 1})->transform();
}

}  // namespace

void RegisterUnlockContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterScreen(UnlockPaths::kUnlockOffer, BuildUnlockOffer);
  RegisterScreen(UnlockPaths::kProgressBar, BuildProgressBar);
}

ProgressBarManager* PlaceProgressBarManager() {
  ProgressBarUiController* bar = UiLocator::GetUi<ProgressBarUiController>();
  engine::World* world = engine::World::Current();
  world->BeginBuild();  // the manager reads its rows when it wakes
  auto* manager = GameObject::Create("ProgressBarManager")->AddComponent<ProgressBarManager>();
  manager->_heelSprite = LoadIcon(IconPaths::kHeel);
  manager->_petSprite = LoadIcon(IconPaths::kPet);
  manager->_jewelSprite = LoadIcon(IconPaths::kJewel);
  manager->_directSalesBonus = LoadIcon(IconPaths::kBonus);
  manager->_previousColor = kPreviousColor;
  manager->_currentColor = kCurrentColor;
  manager->_nextColor = kNextColor;
  manager->v2SpriteSo = ProgressBarSprites();
  if (bar) {
    if (bar->_backGround) manager->_bg = bar->_backGround->GetComponent<engine::Image>();
    if (bar->Count() > 0) manager->_progressBarV1 = bar->_slots[0]->transform()->Parent()->gameObject();
    if (bar->V2Count() > 0) manager->_progressBarV2 = bar->_slotsV2[0]->transform()->Parent()->gameObject();
  }
  world->EndBuild();
  return manager;
}

}  // namespace pruxa
