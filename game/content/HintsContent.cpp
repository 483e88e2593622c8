#include "game/content/HintsContent.h"

#include "engine/core/GameObject.h"
#include "engine/text/LocalizationParams.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/content/IconSprites.h"
#include "game/content/LegacyCameraContent.h"
#include "game/content/ScreenParts.h"
#include "game/content/ShowroomContent.h"
#include "game/ui/popups/AdPopUpController.h"
#include "game/ui/hints/BeamTutorialCanvasController.h"
#include "game/ui/offers/FashionLeagueOfferUiController.h"
#include "game/ui/hints/FirstLevelDragHint.h"
#include "game/ui/hints/HoldAndDragTutorial.h"
#include "game/ui/base/ShadowTextComponent.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using namespace screen_parts;

namespace {

const Color kBackdrop{0.12f, 0.04f, 0.16f, 0.85f};
const Color kShadow{0.1f, 0.02f, 0.08f, 0.9f};
const Color kArrow{1.0f, 0.85f, 0.2f, 1.0f};

// The fashion-week backdrop with the city photo in a frame, the city name over its shadow and the two buttons;
// the showroom renders the model in the lower half.
void BuildLeagueOffer(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<FashionLeagueOfferUiController>();
  engine::Transform* r = root.transform();
  Fill(*Node("Backdrop", r, {0.5f, 1}, {0, -330}, {1080, 660}), kBackdrop);
  TextNode("Title", r, {0, 820}, {1000, 140}, 88, Color::White(), "FASHION LEAGUE");
  GameObject* frame = Node("PhotoFrame", r, {0.5f, 1}, {0, -360}, {760, 420});
  Fill(*frame, Color::White());
  screen->Photo = Fill(*Node("Photo", frame->transform(), {0.5f, 0.5f}, {0, 0}, {720, 380}), Color::White());

  GameObject* city = Node("CityName", r, {0.5f, 1}, {0, -640}, {900, 130});
  // Each layer localizes the city's term.
  TextNode("Shadow", city->transform(), {6, -6}, {900, 130}, 96, kShadow, "");
  TextNode("Text", city->transform(), {0, 0}, {900, 130}, 96, Color::White(), "");
  screen->CityName = city->AddComponent<ShadowTextComponent>();

  AddShowroomView(r, {0, -110}, {540, 720});
  screen->JoinButton = ButtonNode("JoinButton", r, {0, -560}, {680, 170}, kPink, "JOIN");
  screen->LoseButton = ButtonNode("LoseButton", r, {0, -760}, {420, 110}, kGrey, "LATER");
}

// A modal panel: the missing-ticket warning, play more levels and a close cross.
void BuildTicketPopup(GameObject& root) {
  ScreenRoot(root);
  auto* popup = root.AddComponent<AdPopUpController>();
  engine::Transform* r = root.transform();
  Fill(*Node("Dim", r, {0.5f, 0.5f}, {0, 0}, {1080, 1920}), kDim);
  GameObject* panel = Node("Panel", r, {0.5f, 0.5f}, {0, 0}, {880, 760});
  Fill(*panel, kPanel);
  engine::Transform* p = panel->transform();
  TextNode("Title", p, {0, 290}, {800, 110}, 64, kPink, "NOT ENOUGH TICKETS");
  popup->TicketWarningText = TextNode("TicketWarning", p, {0, 80}, {780, 240}, 50, kInk, AdPopUpController::kTicketTerm);
  popup->TicketWarningText->gameObject()->AddComponent<engine::LocalizationParams>();
  popup->PlayMoreLevelButton = ButtonNode("PlayMoreLevelButton", p, {0, -230}, {640, 160}, kGreen, "PLAY MORE LEVELS");
  popup->CloseButton = ButtonNode("CloseButton", p, {380, 320}, {110, 110}, kGrey, nullptr);
}

// An arrow over the runway that leans with the character while she balances.
void BuildBeamTutorial(GameObject& root) {
  ScreenRoot(root);
  auto* hint = root.AddComponent<BeamTutorialCanvasController>();
  GameObject* holder = Node("ArrowHolder", root.transform(), {0.5f, 0.5f}, {0, 260}, {120, 320});
  Fill(*Node("Arrow", holder->transform(), {0.5f, 0.5f}, {0, 60}, {40, 220}), kArrow);
  Fill(*Node("Head", holder->transform(), {0.5f, 0.5f}, {0, 190}, {110, 60}), kArrow);
  hint->ArrowHolder = holder->transform();
  TextNode("Hint", root.transform(), {0, -120}, {900, 110}, 54, Color::White(), "DRAG TO KEEP YOUR BALANCE");
}

// The hand hint: its own overlay over every screen; a ring under the fingertip, the hand below it, both in the
// group that the drag moves. Hidden until a gesture starts.
void BuildDragHint(GameObject& root) {
  auto* canvas = root.AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(40);
  canvas->SetEnabled(false);
  auto* scaler = root.AddComponent<engine::CanvasScaler>();
  scaler->SetMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);
  auto* group = root.AddComponent<engine::CanvasGroup>();
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);  // the hint never takes the tap it asks for
  canvas->Fit();
  GameObject* drag = Node("Group", root.transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
  GameObject* circle = Node("Circle", drag->transform(), {0.5f, 0.5f}, {0, 0}, {110, 110});
  auto* ring = Fill(*circle, Color(1, 1, 1, 0.85f));
  ring->SetSprite(LoadIcon(IconPaths::kRing));
  ring->SetRaycastTarget(false);
  // The fingertip (near the picture's top, a little left of its middle) rests on the ring's centre.
  GameObject* hand = Node("Hand", drag->transform(), {0.5f, 0.5f}, {13, -67}, {170, 170});
  auto* handImage = Fill(*hand, Color::White());
  handImage->SetSprite(LoadIcon(IconPaths::kHand));
  handImage->SetRaycastTarget(false);
  auto* hint = root.AddComponent<HoldAndDragTutorial>();
  hint->Canvas = canvas;
  hint->Circle = static_cast<engine::RectTransform*>(circle->transform());
  hint->HandParent = static_cast<engine::RectTransform*>(hand->transform());
  root.AddComponent<FirstLevelDragHint>();
  AddHintCameraController(root);  // a gesture between two runway points is measured through the game camera
}

}  // namespace

void RegisterHintsContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterScreen(HintsPaths::kLeagueOffer, BuildLeagueOffer);
  RegisterScreen(HintsPaths::kTicketPopup, BuildTicketPopup);
  RegisterScreen(HintsPaths::kBeamTutorial, BuildBeamTutorial);
  RegisterScreen(HintsPaths::kDragHint, BuildDragHint);
}

}  // namespace pruxa
