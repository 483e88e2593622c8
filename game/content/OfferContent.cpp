/*
 * Builds the two full-screen offers, one for heels and one for jewels, on a shared frame. Each
 * builder prepares the root, adds its own controller, lets BuildOfferFrame lay out the bands, glow
 * and buttons and store them in that controller's fields, then adds its own parts and the showroom
 * view. RegisterOfferContent ties the builders to their template paths, so it has to run before
 * either path is used.
 */
#include "game/content/OfferContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/content/DirectSalesContent.h"
#include "game/content/IconSprites.h"
#include "game/content/ScreenParts.h"
#include "game/content/ShowroomContent.h"
#include "game/content/SpriteContent.h"
#include "game/ui/offers/CollectableOfferUiController.h"
#include "game/ui/offers/JewelOfferUIController.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using namespace screen_parts;

namespace {


// Bands top and bottom, a glow behind the free middle where the showroom renders the item, and the two
// buttons; returns the root's transform for the screen's own parts.
engine::Transform* BuildOfferFrame(GameObject& root, ItemOfferUiController& screen, const char* title) {
  // Offsets place node centres, so the bands meet edge to edge: the top one covers 0 to 400 from
  // the top edge and the thin one, 60 tall at 430, covers 400 to 460. At the bottom they cover 0
  // to 720 and 720 to 780. Changing one height means moving its neighbour too.
  engine::Transform* r = root.transform();
  GameObject* top = Node("TopBackground", r, {0.5f, 1}, {0, -200}, {1080, 400});
  screen.TopBackgroundImage = Fill(*top, Color::White());
  GameObject* topSprite = Node("TopSprite", top->transform(), {0.5f, 0.5f}, {0, 0}, {820, 180});
  engine::Image* topImage = Picture(*topSprite, SpritePaths::kRibbon);
  topImage->SetRaycastTarget(false);
  screen.DSTopSpriteController = SkinSprite(*topSprite, topImage, "OfferTopSprite");
  GameObject* band2 = Node("TopBackground2", r, {0.5f, 1}, {0, -430}, {1080, 60});
  screen.TopBackgroundImage2 = Fill(*band2, Color::White());
  SkinColor(*band2, screen.TopBackgroundImage2.Get(), "OfferTopBand2");
  engine::Text* heading = TextNode("Title", top->transform(), {0, 0}, {1000, 160}, 96, Color::White(), title);
  SkinPosition(*heading->gameObject(), "OfferTitle");
  GameObject* bottom = Node("BottomBackground", r, {0.5f, 0}, {0, 360}, {1080, 720});
  screen.BottomBackgroundImage = Fill(*bottom, Color::White());
  SkinColor(*bottom, screen.BottomBackgroundImage.Get(), "OfferBottomBand");
  GameObject* bottom2 = Node("BottomBackground2", r, {0.5f, 0}, {0, 750}, {1080, 60});
  screen.BottomBackgroundImage2 = Fill(*bottom2, Color::White());
  SkinColor(*bottom2, screen.BottomBackgroundImage2.Get(), "OfferBottomBand2");
  screen.DsControllerTester = root.AddComponent<DSControllerTester>();
  screen.DSMovableBackground = root.AddComponent<DSAnimationController>();
  // The decorations take the animation controller by reference, so it has to be on the root before
  // this call.
  screen.DsObjectGroupController = CampaignDecorations(root, *screen.DSMovableBackground, 620);
  GameObject* glow = Node("Glow", r, {0.5f, 0.5f}, {0, 150}, {900, 900});
  Picture(*glow, SpritePaths::kGlow);
  screen.Glow = glow->transform();
  engine::Text* label = nullptr;
  screen.UnlockButton = ButtonNode("UnlockButton", r, {0, -560}, {820, 170}, kGreen, "UNLOCK PERMANENTLY", &label);
  screen.UnlockButtonText = label;
  // The badge is attached through the controller's field, so the button must already be stored
  // there.
  AdBadge(*screen.UnlockButton);
  screen.LoseButton = ButtonNode("LoseButton", r, {0, -760}, {420, 110}, kGrey, "LOSE IT");
  return r;
}

void BuildHeelOffer(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<CollectableOfferUiController>();
  engine::Transform* r = BuildOfferFrame(root, *screen, "NEW HEELS!");
  GameObject* back = Node("Background", r, {0.5f, 0.5f}, {0, 150}, {1080, 760});
  screen->BackgroundImage = Fill(*back, Color{1, 1, 1, 0.15f});
  SkinColor(*back, screen->BackgroundImage.Get(), "OfferBackground");
  // The frame was built first, so this panel would otherwise be drawn over the bands, glow and
  // buttons; as first sibling it lies behind them.
  back->transform()->SetSiblingIndex(0);
  AddShowroomView(r, {0, 150}, {560, 746});
}

void BuildJewelOffer(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<JewelOfferUIController>();
  engine::Transform* r = BuildOfferFrame(root, *screen, "NEW JEWEL!");
  GameObject* wave = Node("Wave", r, {0.5f, 0.5f}, {0, 150}, {820, 820});
  Picture(*wave, IconPaths::kRing, Color{1, 1, 1, 0.35f});
  screen->Wave = wave->transform();
  GameObject* frame = Node("Jewel", r, {0.5f, 0.5f}, {0, 150}, {600, 600});
  // The cast is unchecked and relies on Node having made a UI object, whose transform is a
  // RectTransform.
  screen->Jewel = static_cast<engine::RectTransform*>(frame->transform());
  screen->SizeLimits = {600, 760};
  AddShowroomView(r, {0, 150}, {560, 746});
}

}  // namespace

void RegisterOfferContent() {
  static bool registered = false;
  if (registered) return;
  // The builders are only handed over here; no screen is built by registering.
  registered = true;
  RegisterScreen(OfferPaths::kHeelOffer, BuildHeelOffer);
  RegisterScreen(OfferPaths::kJewelOffer, BuildJewelOffer);
}

}  // namespace pruxa
