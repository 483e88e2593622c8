#include "game/content/MenuContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Mask.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/content/IconSprites.h"
#include "game/content/DirectSalesContent.h"
#include "game/content/ScreenParts.h"
#include "game/content/SpriteContent.h"
#include "game/content/BannerContent.h"
#include "game/services/CanvasContainerResizer.h"
#include "game/ui/hints/ButtonHighlightComponent.h"
#include "game/ui/menu/FashionLeagueButtonHighLightController.h"
#include "game/ui/menu/IntroShared.h"
#include "game/ui/menu/IntroUiController.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace screen_parts;

namespace {

const Color kHint(1.0f, 1.0f, 1.0f, 0.9f);

// A column of buttons; only the shown ones take places, from the top down.
GameObject* Dock(GameObject& root, const char* name, float anchorX, float x) {
  GameObject* dock = Node(name, root.transform(), {anchorX, 0.62f}, {x, 0}, {200, 700});
  auto* layout = dock->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  layout->SetSpacing(36);
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  return dock;
}

// A square tile with its label as the first child (the shop button's label is re-termed there) and an icon.
engine::Button* MenuButton(GameObject& dock, const char* name, const char* term, const char* icon) {
  GameObject* go = Node(name, dock.transform(), {0.5f, 0.5f}, {0, 0}, {190, 190});
  Picture(*go, "Sprites/UI/MenuTile");
  TextNode("Label", go->transform(), {0, -62}, {186, 56}, 26, Color::White(), term)->SetRaycastTarget(false);
  Picture(*Node("Icon", go->transform(), {0.5f, 0.5f}, {0, 22}, {96, 96}), icon)->SetRaycastTarget(false);
  return go->AddComponent<engine::Button>();
}

// The league button's highlight: a slanted white stripe clipped to the tile sweeps across it, then the icon jumps.
void Highlight(engine::Button& button) {
  GameObject& tile = *button.gameObject();
  tile.AddComponent<engine::RectMask2D>();
  GameObject* stripe = Node("Shine", tile.transform(), {0.5f, 0.5f}, {-150, 0}, {44, 260});
  stripe->transform()->SetLocalEulerAngles({0, 0, -20});
  auto* image = Fill(*stripe, Color(1, 1, 1, 0.55f));
  image->SetRaycastTarget(false);
  auto* highlight = tile.AddComponent<ButtonHighlightComponent>();
  highlight->Shine = static_cast<engine::RectTransform*>(stripe->transform());
  highlight->ShineImage = image;
  highlight->Icon = static_cast<engine::RectTransform*>(tile.transform()->Find("Icon"));
  highlight->Limits = {-150, 150};
  highlight->Speeds = {0.45f, 0.45f};
  highlight->StopTime = 0.1f;
  highlight->IconAnimationWaitTime = 0.1f;
  highlight->LoopWaitTime = 1.2f;
  highlight->IconScale = 1.2f;
  highlight->IconAnimationTime = 0.6f;
  highlight->IconTargetPos = {0, 40};
  highlight->IconRotationLimits = {-12, 12};
}

// The league button's own sprites for its passive, active and fully active looks.
void LeagueButtonLook(engine::Button& button) {
  GameObject& tile = *button.gameObject();
  auto* look = tile.AddComponent<FashionLeagueButtonHighLightController>();
  look->ButtonHighlight = tile.GetComponent<ButtonHighlightComponent>();
  // The state's pill sits behind the label at the tile's foot.
  GameObject* plate = Node("StatePlate", tile.transform(), {0.5f, 0.5f}, {0, -62}, {180, 63});
  plate->transform()->SetAsFirstSibling();
  look->FashionLeagueButtonImage = Picture(*plate, "Sprites/League/Passive");
  look->FashionLeagueButtonImage->SetRaycastTarget(false);
  look->FashionLeagueIconImage = tile.transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
  look->FashionLeagueText = tile.transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
  look->FashionLeagueActiveSprite = LoadSprite("Sprites/League/Active");
  look->FashionLeagueFullActiveSprite = LoadSprite("Sprites/League/FullActive");
  look->FashionLeaguePassiveSprite = LoadSprite("Sprites/League/Passive");
  look->FashionLeagueActiveIcon = LoadSprite("Sprites/League/ActiveIcon");
  look->FashionLeaguePassiveIcon = LoadSprite("Sprites/League/PassiveIcon");
}

// The hint: a finger on a track between two arrows, with the two lines of instructions, on a dark band that
// keeps them readable over the light runway.
GameObject* Hint(GameObject& part) {
  GameObject* view = Node("TutorialView", part.transform(), {0.5f, 0.1f}, {0, 0}, {780, 260});
  auto noRaycast = [](engine::Graphic* g) { g->SetRaycastTarget(false); };
  noRaycast(Picture(*view, SpritePaths::kToast));
  noRaycast(TextNode("TapToStart", view->transform(), {0, 68}, {760, 90}, 64, Color::White(), "TAP TO START"));
  noRaycast(Fill(*Node("Track", view->transform(), {0.5f, 0.5f}, {0, -10}, {500, 12}), Color(1, 1, 1, 0.45f)));
  for (float side : {-1.0f, 1.0f})
    noRaycast(Picture(*Node("Arrow", view->transform(), {0.5f, 0.5f}, {side * 272, -10}, {36, 36}),
                      side < 0 ? "Sprites/Icons/ArrowLeft" : "Sprites/Icons/ArrowRight", kHint));
  noRaycast(Picture(*Node("Finger", view->transform(), {0.5f, 0.5f}, {0, -10}, {64, 64}), IconPaths::kDisc, kPink));
  noRaycast(TextNode("DragToSteer", view->transform(), {0, -84}, {760, 64}, 40, kHint, "DRAG TO STEER"));
  return view;
}

void BuildMainMenu(GameObject& root) {
  ScreenRoot(root);
  GameObject* left = Dock(root, "LeftDock", 0, 130);
  GameObject* right = Dock(root, "RightDock", 1, -130);
  auto* menu = root.AddComponent<IntroUiController>();
  menu->FashionLeagueButton = MenuButton(*left, "FashionLeagueButton", "LEAGUE", SpritePaths::kTrophy);
  Highlight(*menu->FashionLeagueButton);
  LeagueButtonLook(*menu->FashionLeagueButton);
  menu->ChallengeButton = MenuButton(*left, "ChallengeButton", "CHALLENGES", "Sprites/Icons/CheckpointFlag");
  menu->ModelsPageButton = MenuButton(*right, "ModelsPageButton", "MODELS", SpritePaths::kCrown);
  menu->IapShopButton = MenuButton(*right, "IapShopButton", "PACKS", SpritePaths::kGift);
  menu->BonusButton = MenuButton(*right, "BonusButton", "BONUS", SpritePaths::kStar);
  // The campaign's tile colour and icon on the bonus button.
  GameObject* bonus = menu->BonusButton->gameObject();
  SkinColor(*bonus, bonus->GetComponent<engine::Image>(), "MenuBonusTile");
  if (engine::Transform* icon = bonus->transform()->Find("Icon"))
    SkinSprite(*icon->gameObject(), icon->gameObject()->GetComponent<engine::Image>(), "MenuBonusIcon");

  // The top part has no raycaster of its own: its hint never blocks the tap that starts the level.
  GameObject* part = GameObject::CreateUi("TopPart", root.transform());
  auto* rect = static_cast<engine::RectTransform*>(part->transform());
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  auto* shared = part->AddComponent<IntroShared>();
  shared->TopBarPartCanvas = part->AddComponent<engine::Canvas>();
  shared->TopBarPartCanvas->SetEnabled(false);
  shared->TopBarPartCanvasGroup = part->AddComponent<engine::CanvasGroup>();
  shared->TopBarPartCanvasGroup->SetAlpha(0);
  shared->TopBarPartCanvasGroup->SetInteractable(false);
  shared->TutorialView = Hint(*part);
  part->AddComponent<CanvasContainerResizer>()->OffsetBottom = kBannerBackdropHeight + 5;  // the hint clears the banner
}

}  // namespace

void RegisterMenuContent() { RegisterScreen(MenuPaths::kMainMenu, BuildMainMenu); }

}  // namespace pruxa
