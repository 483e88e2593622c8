#include "game/content/FashionWeekContent.h"

#include "engine/core/GameObject.h"
#include "engine/text/Localize.h"
#include "engine/ui/RectTransform.h"
#include "game/content/DirectSalesContent.h"
#include "game/content/ScreenParts.h"
#include "game/content/SpriteContent.h"
#include "game/ui/levelend/FashionWeekFailUiController.h"
#include "game/ui/offers/FashionWeekOfferUiController.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using namespace screen_parts;

namespace {

const Color kNight{0.1f, 0.06f, 0.2f, 1};
const Color kGold{0.98f, 0.78f, 0.25f, 1};

// The offer: the city's photo as the backdrop, the showroom picture's frame where the model stands, the city
// name on a band, the accept button with its video mark and, later, the lose button.
void BuildOffer(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<FashionWeekOfferUiController>();
  Fill(*Node("Backdrop", root.transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920}), kNight);
  GameObject* photoFrame = Node("PhotoFrame", root.transform(), {0.5f, 0.5f}, {0, 330}, {1000, 660});
  Fill(*photoFrame, kTile);
  screen->Photo = Fill(*Node("Photo", photoFrame->transform(), {0.5f, 0.5f}, {0, 0}, {980, 640}), Color::White());
  GameObject* ground = Node("GroundImage", root.transform(), {0.5f, 0.5f}, {0, -120}, {900, 160});
  Fill(*ground, Color(0.93f, 0.27f, 0.55f, 0.35f));
  screen->GroundImage = ground;
  // The showroom picture, anchored at the bottom: it stands at y 1016, and higher for the campaign's city.
  GameObject* raw = Node("RawImage", root.transform(), {0.5f, 0}, {0, 1016}, {760, 900});
  Fill(*raw, Color(1, 1, 1, 0))->SetRaycastTarget(false);  // the showroom draws the model here
  screen->RawImage = static_cast<engine::RectTransform*>(raw->transform());
  GameObject* topSprite = Node("TopSprite", root.transform(), {0.5f, 0.5f}, {0, 800}, {900, 170});
  engine::Image* topImage = Picture(*topSprite, SpritePaths::kRibbon);
  topImage->SetRaycastTarget(false);
  screen->DsTopSpriteController = SkinSprite(*topSprite, topImage, "FashionWeekTopSprite");
  engine::Text* title = TextNode("Title", root.transform(), {0, 800}, {1000, 120}, 84, kGold, "FASHION WEEK");
  SkinPosition(*title->gameObject(), "FashionWeekTitle");
  // Here the decorations stand still: nothing plays their sway.
  auto* movable = root.AddComponent<DSAnimationController>();
  screen->DsObjectGroupController = CampaignDecorations(root, *movable, 520);
  GameObject* band = Node("CityBand", root.transform(), {0.5f, 0.5f}, {0, -330}, {1080, 170});
  Fill(*band, kTile);
  engine::Text* city = TextNode("CityName", band->transform(), {0, 0}, {1000, 150}, 96, Color::White());
  city->gameObject()->AddComponent<engine::Localize>();
  screen->CityName = city;
  screen->AcceptButton = ButtonNode("AcceptButton", root.transform(), {0, -560}, {680, 180}, kGreen, "PLAY");
  Fill(*Node("AdIcon", screen->AcceptButton->transform(), {0.5f, 0.5f}, {-270, 0}, {90, 90}), Color::White());
  screen->LoseButton = ButtonNode("LoseButton", root.transform(), {0, -760}, {420, 110}, kGrey, "LOSE IT");
}

// The fail screen: try the city again through a video, or (a moment later) lose it.
void BuildFail(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<FashionWeekFailUiController>();
  Fill(*Node("Dim", root.transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920}), kDim);
  GameObject* panel = Node("Panel", root.transform(), {0.5f, 0.5f}, {0, 80}, {920, 900});
  Fill(*panel, kPanel);
  TextNode("Title", panel->transform(), {0, 340}, {860, 120}, 76, kPink, "FASHION WEEK");
  TextNode("Failed", panel->transform(), {0, 180}, {860, 110}, 64, kInk, "LEVEL FAILED");
  screen->TryAgainButton = ButtonNode("TryAgainButton", panel->transform(), {0, -120}, {640, 170}, kGreen, "TRY AGAIN");
  Fill(*Node("AdIcon", screen->TryAgainButton->transform(), {0.5f, 0.5f}, {-260, 0}, {80, 80}), Color::White());
  screen->LoseButton = ButtonNode("LoseButton", root.transform(), {0, -560}, {420, 110}, kGrey, "LOSE IT");
}

}  // namespace

void RegisterFashionWeekContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterScreen(FashionWeekPaths::kOffer, BuildOffer);
  RegisterScreen(FashionWeekPaths::kFail, BuildFail);
}

}  // namespace pruxa
