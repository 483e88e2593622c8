/*
 * Lays out the pet offer screen in code and registers it under PetOfferPaths::kScreen.
 * BuildPetOffer creates the nodes and stores those the screen works with in PetOfferUiController,
 * which then drives them. Everything visible sits under one DefaultView, so the screen can be
 * shown or hidden as a whole.
 */
#include "game/content/PetOfferContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ScreenParts.h"
#include "game/content/ShowroomContent.h"
#include "game/content/SpriteContent.h"
#include "game/ui/offers/PetOfferUiController.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using namespace screen_parts;

namespace {

const Color kBand{0.55f, 0.75f, 0.95f, 1.0f};

// A top band in the environment's colour, the pet's title, the watched-videos counter and the two buttons; the
// showroom renders the model with the pet in the free middle.
void BuildPetOffer(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<PetOfferUiController>();
  GameObject* view = GameObject::CreateUi("DefaultView", root.transform());
  auto* rect = static_cast<engine::RectTransform*>(view->transform());
  // Corner-to-corner anchors with no extra size make the view fill its parent at any resolution.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  view->SetActive(false);  // the screen's creation switches it on
  screen->DefaultView = view;
  engine::Transform* v = view->transform();

  // Centred 260 below the top edge, the 520-high band touches the top and spans the full 1080
  // width.
  GameObject* band = Node("TopBackground", v, {0.5f, 1}, {0, -260}, {1080, 520});
  screen->TopBackgroundImage = Fill(*band, kBand);
  TextNode("Title", band->transform(), {0, 60}, {1000, 160}, 96, Color::White(), "NEW PET!");
  TextNode("Subtitle", band->transform(), {0, -90}, {1000, 100}, 56, kInk, "WATCH VIDEOS TO ADOPT IT");

  GameObject* ads = Node("AdRewarded", v, {0.5f, 0}, {0, 640}, {420, 130});
  Picture(*ads, SpritePaths::kButtonOrange);
  Picture(*Node("AdIcon", ads->transform(), {0, 0.5f}, {80, 0}, {90, 90}), SpritePaths::kAdBadge);
  screen->AdCount = TextNode("AdCount", ads->transform(), {50, 0}, {280, 120}, 72, kInk);
  // The counter starts hidden; the controller gets the whole node, so icon and number appear
  // together.
  ads->SetActive(false);
  screen->AdRewarded = ads;

  AddShowroomView(v, {0, 95}, {520, 693});
  screen->UnlockButton = ButtonNode("UnlockButton", v, {0, -560}, {680, 170}, kGreen, "WATCH AD");
  AdBadge(*screen->UnlockButton);
  screen->LoseButton = ButtonNode("LoseButton", v, {0, -760}, {420, 110}, kGrey, "LOSE IT");
}

}  // namespace

void RegisterPetOfferContent() {
  // Later calls return early, so the screen is registered once.
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterScreen(PetOfferPaths::kScreen, BuildPetOffer);
}

}  // namespace pruxa
