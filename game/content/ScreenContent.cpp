/*
 * Builds the win, fail and second-chance screens and registers them by path, together with the
 * menu content. Each builder prepares the root, adds the screen's controller to it, creates the
 * widgets and stores them in the controller's fields. Fail and second chance start from the shared
 * Screen helper, while the win screen has two layouts of its own plus a multiplier dial and a
 * magazine cover. Siblings draw in the order they are created, so moving a creation call can
 * change what covers what.
 */
#include "game/content/ScreenContent.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MenuContent.h"
#include "game/content/IconSprites.h"
#include "game/content/DirectSalesContent.h"
#include "game/content/ScreenParts.h"
#include "game/content/SpriteContent.h"
#include "game/ui/levelend/FailUiController.h"
#include "game/ui/levelend/LevelEndMiniGameManager.h"
#include "game/ui/levelend/SecondChanceUiController.h"
#include "game/ui/levelend/WinUiController.h"
#include "game/ui/levelend/WinUiMultiplierController.h"
#include "game/ui/levelend/WinUiMultiplierManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/modes/fashionweek/MagazineCoverManager.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace screen_parts;

namespace {

// The full-screen dim and the centred panel every level-end screen sits on.
// A full-screen wash over the dimmed game in the running campaign's colour (clear without a campaign).
void CampaignTint(GameObject& root, const char* element) {
  GameObject* tint = GameObject::CreateUi("CampaignTint", root.transform());
  auto* rect = static_cast<engine::RectTransform*>(tint->transform());
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  // White with zero alpha shows nothing until SkinColor gives it a campaign colour.
  engine::Image* image = Fill(*tint, Color(1, 1, 1, 0));
  image->SetRaycastTarget(false);
  SkinColor(*tint, image, element);
}

// The campaign's decorations over the screen, standing still.
void CampaignDressing(GameObject& root, float top) {
  // The animation controller is there because CampaignDecorations takes one. The builders call
  // this last, after their own widgets exist.
  CampaignDecorations(root, *root.AddComponent<DSAnimationController>(), top);
}

GameObject* Screen(GameObject& root, Vector2 panelSize) {
  ScreenRoot(root);
  GameObject* dim = GameObject::CreateUi("Dim", root.transform());
  auto* dimRect = static_cast<engine::RectTransform*>(dim->transform());
  dimRect->SetAnchors({0, 0}, {1, 1});
  dimRect->SetSizeDelta({0, 0});
  Fill(*dim, kDim);
  // Both screens built on this helper share the fail colour. The tint comes after the dim and
  // before the panel, so it colours the background and leaves the panel alone.
  CampaignTint(root, "FailBackground");
  GameObject* panel = Node("Panel", root.transform(), {0.5f, 0.5f}, {0, 0}, panelSize);
  Picture(*panel, SpritePaths::kPanel);
  return panel;
}

// The magazine cover: the city photo tilted on the cover under its masthead and place line, the photo being
// taken over it, and a white flash over the whole screen.
MagazineCoverManager* BuildMagazineCover(GameObject& cover, GameObject& root) {
  auto* manager = cover.AddComponent<MagazineCoverManager>();
  manager->MagazineCover = &cover;
  engine::Transform* c = cover.transform();
  GameObject* coverPicture = Node("CoverPictureParent", c, {0.5f, 0.5f}, {0, -30}, {540, 560});
  coverPicture->transform()->SetLocalEulerAngles({0, 0, -4});
  Fill(*coverPicture, Color::White());
  // The white parent is 540 by 560 and the photo 520 by 540, which leaves an even white border of
  // 10. As a child, the photo tilts with its parent.
  manager->CoverPictureImage = Fill(*Node("CoverPicture", coverPicture->transform(), {0.5f, 0.5f}, {0, 0}, {520, 540}),
                                    Color::White());
  manager->CoverPictureParent = static_cast<engine::RectTransform*>(coverPicture->transform());
  TextNode("Masthead", c, {0, 320}, {580, 110}, 64, kPink, "FASHION WEEK");
  manager->PlaceNameText = TextNode("PlaceName", c, {0, -330}, {580, 80}, 54, kInk);
  // Hangs from the root and not from the cover, so it is neither clipped to the cover's place nor
  // hidden when the cover is inactive.
  GameObject* take = Node("PictureTakeParent", root.transform(), {0.5f, 0.5f}, {0, 150}, {900, 900});
  Fill(*take, Color::White());
  manager->TakePictureCanvasGroup = take->AddComponent<engine::CanvasGroup>();
  manager->TakePictureImage = Fill(*Node("TakePicture", take->transform(), {0.5f, 0.5f}, {0, 0}, {860, 860}),
                                   Color::White());
  manager->PictureTakeParent = static_cast<engine::RectTransform*>(take->transform());
  take->SetActive(false);
  // The object has just been switched off, so the search must include inactive ones; otherwise
  // these images would be missed and could catch presses.
  for (engine::Image* image : take->GetComponentsInChildren<engine::Image>(true)) image->SetRaycastTarget(false);
  GameObject* flash = Node("Flash", root.transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  Fill(*flash, Color::White());
  manager->FlashCanvasGroup = flash->AddComponent<engine::CanvasGroup>();
  // Starts transparent as well as inactive, so switching it on does not show white before its
  // alpha is raised.
  manager->FlashCanvasGroup->SetAlpha(0);
  flash->GetComponent<engine::Image>()->SetRaycastTarget(false);
  flash->SetActive(false);
  return manager;
}

// The multiplier dial: slots on an arc around the needle's pivot, each where the needle points while it reads
// that slot (0 at the left, +45 degrees, to the last at the right, -45).
LevelEndMiniGameManager* BuildDial(WinUiController& win, engine::Transform* panel) {
  constexpr float kRadius = 480, kNeedle = 320;
  GameObject* dial = Node("MultiplierBar", panel, {0.5f, 0.5f}, {0, -190}, {10, 10});
  auto* slots = dial->AddComponent<WinUiMultiplierManager>();
  const auto ranges = WinUiMultiplierManager::TileRanges(7);
  for (size_t i = 0; i < ranges.size(); ++i) {
    // The slot stands at the middle of its range. Positive angles turn left, hence the minus
    // before the sine: 0 degrees gives (0, 480) and 45 degrees about (-339, 339). Turning the slot
    // by the same angle keeps it upright along its radius.
    const float angle = (ranges[i].x + ranges[i].y) / 2, rad = angle * engine::Mathf::Deg2Rad;
    GameObject* slot = Node("Slot", dial->transform(), {0.5f, 0.5f},
                            {-kRadius * std::sin(rad), kRadius * std::cos(rad)}, {100, 124});
    slot->transform()->SetLocalEulerAngles({0, 0, angle});
    Fill(*slot, i % 2 ? kPink : Color(0.85f, 0.35f, 0.65f, 1));
    auto* controller = slot->AddComponent<WinUiMultiplierController>();
    // The range that placed the slot is also the one it answers to, so the picture and the reading
    // cannot drift apart.
    controller->ActiveSpace = ranges[i];
    controller->MultiplierText = TextNode("Value", slot->transform(), {0, 0}, {100, 124}, 50, Color::White());
    slots->Multipliers.push_back(controller);
  }
  // The pivot has no picture and sits at the centre of the arc; turning it swings the needle. The
  // needle's middle is at 70 + 160 = 230, so it reaches from 70 to 390 and ends 28 short of the
  // slots, whose inner edge is at 480 - 62 = 418.
  GameObject* pivot = Node("NeedlePivot", dial->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
  Fill(*Node("Needle", pivot->transform(), {0.5f, 0.5f}, {0, 70 + kNeedle / 2}, {18, kNeedle}), kInk);
  // The hub over the needle's foot carries the multiplier under it.
  Picture(*Node("Hub", dial->transform(), {0.5f, 0.5f}, {0, 0}, {230, 130}), SpritePaths::kLevelBox, kInk);
  win.MultiplierText = TextNode("Multiplier", dial->transform(), {0, 0}, {230, 130}, 84, Color::White());
  auto* miniGame = dial->AddComponent<LevelEndMiniGameManager>();
  miniGame->Indicator = pivot->transform();
  miniGame->MultiplierManager = slots;
  miniGame->Curves = {engine::AnimationCurve::Linear(0, 0, 1, 1), engine::AnimationCurve::EaseInOut(0, 0, 1, 1)};
  win.MultiplierBar = dial;
  return miniGame;
}

// A layout group filling the screen: the decorator shows one of the two.
GameObject* Layout(const char* name, engine::Transform* parent) {
  // Stretched anchors with a zero size delta give the group its parent's size, so the parent must
  // fill the screen itself.
  GameObject* group = GameObject::CreateUi(name, parent);
  auto* rect = static_cast<engine::RectTransform*>(group->transform());
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  return group;
}

// The standard layout sits on a dimmed panel; the simplified one leaves the model's room in view, with the title on
// a band at the top (the progress bar comes in under it). The dial and the buttons are shared.
void BuildWin(GameObject& root) {
  ScreenRoot(root);
  auto* win = root.AddComponent<WinUiController>();
  GameObject* production = Layout("ProductionComponents", root.transform());
  Fill(*Layout("Dim", production->transform()), kDim);
  CampaignTint(*production, "WinBackground");
  GameObject* panel = Node("Panel", production->transform(), {0.5f, 0.5f}, {0, 0}, {940, 1300});
  Picture(*panel, SpritePaths::kPanel);
  engine::Transform* p = panel->transform();
  TextNode("Title", p, {0, 555}, {880, 130}, 88, kPink, "LEVEL COMPLETED");
  win->PraiseText = TextNode("Praise", p, {0, 445}, {880, 100}, 76, kInk);

  GameObject* progress = Node("Progress", p, {0.5f, 0.5f}, {0, -315}, {700, 60});
  Picture(*progress, SpritePaths::kProgressBack);
  GameObject* fill = Node("Fill", progress->transform(), {0.5f, 0.5f}, {0, 0}, {700, 60});
  win->ProgressFill = Picture(*fill, "Sprites/ProgressBar/FillTint", kGreen);
  // A filled image is cut off at its fill amount, so the bar grows without stretching the picture.
  win->ProgressFill->SetType(engine::ImageType::Filled);
  win->ProgressFill->SetFillMethod(engine::FillMethod::Horizontal);
  win->UnlockText = TextNode("Unlocked", progress->transform(), {0, 0}, {700, 60}, 40, Color::White());
  win->ProgressGroup = progress;

  GameObject* cover = Node("MagazineCover", p, {0.5f, 0.5f}, {0, 120}, {600, 760});
  Fill(*cover, Color(0.9f, 0.8f, 0.88f, 1));
  // The cover manager gets the root as well, for the photo and flash that lie outside the cover.
  win->CoverManager = BuildMagazineCover(*cover, root);
  cover->SetActive(false);
  win->MagazineCover = cover;

  GameObject* simplified = Layout("V2SimplifiedComponents", root.transform());
  GameObject* banner = Node("TitleBand", simplified->transform(), {0.5f, 0.5f}, {0, 740}, {1080, 140});
  Fill(*banner, kTile);
  TextNode("Title", banner->transform(), {0, 0}, {1000, 130}, 88, Color::White(), "LEVEL COMPLETED");
  // The band spans -680 to -350. The claim button covers -535 to -365 and the next button -635 to
  // -535, so both fit on it and just touch each other. Moving a button means checking these edges.
  Fill(*Node("ButtonBand", simplified->transform(), {0.5f, 0.5f}, {0, -515}, {1080, 330}), kTile);
  // The standard layout is the one visible until the choice is made.
  simplified->SetActive(false);
  win->ProductionComponents = production;
  win->V2SimplifiedComponents = simplified;

  engine::Transform* r = root.transform();
  // The dial and the buttons are children of the root, so they stay in place whichever layout is
  // shown, and they are created after both layouts so as to draw over them.
  win->MiniGame = BuildDial(*win, r);
  engine::Text *claim = nullptr, *next = nullptr;
  // No caption is passed; the label comes back through the last argument, so the controller can
  // write the text itself.
  win->ClaimButton = ButtonNode("ClaimButton", r, {0, -450}, {680, 170}, kGreen, nullptr, &claim);
  win->NextButton = ButtonNode("NextButton", r, {0, -585}, {520, 100}, kGrey, nullptr, &next);
  AdBadge(*win->ClaimButton);
  win->ClaimText = claim;
  win->NextClaimText = next;
  CampaignDressing(root, 820);
}

void BuildFail(GameObject& root) {
  // Screen comes first because it prepares the root and returns the panel that the title and
  // buttons hang from.
  GameObject* panel = Screen(root, {900, 900});
  engine::Transform* p = panel->transform();
  auto* fail = root.AddComponent<FailUiController>();
  TextNode("Title", p, {0, 300}, {840, 160}, 110, kPink, "LEVEL FAILED");
  fail->TryAgainButton = ButtonNode("TryAgainButton", p, {0, 0}, {640, 170}, kPink, "TRY AGAIN");
  fail->SkipButton = ButtonNode("SkipButton", p, {0, -250}, {560, 130}, kGreen, "SKIP LEVEL");
  AdBadge(*fail->SkipButton);
  CampaignDressing(root, 700);
}

void BuildSecondChance(GameObject& root) {
  GameObject* panel = Screen(root, {900, 1000});
  engine::Transform* p = panel->transform();
  auto* screen = root.AddComponent<SecondChanceUiController>();
  TextNode("Title", p, {0, 360}, {840, 150}, 90, kPink, "SECOND CHANCE");
  GameObject* ring = Node("Countdown", p, {0.5f, 0.5f}, {0, 120}, {260, 260});
  Picture(*ring, IconPaths::kDisc, kGrey);
  GameObject* fill = Node("Fill", ring->transform(), {0.5f, 0.5f}, {0, 0}, {260, 260});
  // The pink disc lies exactly over a grey one of the same size, so whatever part of it is not
  // filled shows grey.
  screen->CountdownFill = Picture(*fill, IconPaths::kDisc, kPink);
  screen->CountdownFill->SetType(engine::ImageType::Filled);
  // Radial filling sweeps around the centre, which makes the disc read as a clock.
  screen->CountdownFill->SetFillMethod(engine::FillMethod::Radial360);
  screen->ContinueButton = ButtonNode("ContinueButton", p, {0, -160}, {640, 170}, kGreen, "CONTINUE");
  AdBadge(*screen->ContinueButton);
  screen->LoseButton = ButtonNode("LoseButton", p, {0, -360}, {480, 110}, kGrey, "NO THANKS");
  CampaignDressing(root, 760);
}

}  // namespace

void RegisterScreenContent() {
  RegisterScreen(ScreenPaths::kWin, BuildWin);
  RegisterScreen(ScreenPaths::kFail, BuildFail);
  RegisterScreen(ScreenPaths::kSecondChance, BuildSecondChance);
  // The menu's content is registered from here too, so one call covers both.
  RegisterMenuContent();
}

}  // namespace pruxa
