/*
 * Builds three popups in code, for rating, notification consent and the player's name, plus the
 * small 3D scene behind the notification one. Each screen builder starts with a dimmed full-screen
 * layer, adds the popup's nodes, and stores the parts that matter in the controller and, for two
 * of them, in an animator component. Looping clips are prepared here but not started. The
 * notification popup loads the backdrop by path, so that template is registered before the
 * screens.
 */
#include "game/content/PopupContent.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/content/PrimitivePart.h"
#include "game/content/ScreenParts.h"
#include "game/content/SpriteContent.h"
#include "game/ui/popups/NotifConcentUiAnimator.h"
#include "game/ui/popups/NotifConcentUiController.h"
#include "game/ui/popups/PlayerInfoUiController.h"
#include "game/ui/popups/RateButton.h"
#include "game/ui/popups/RateStarController.h"
#include "game/ui/popups/RateUiAnimator.h"
#include "game/ui/popups/RateUiController.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace screen_parts;

namespace {

// Builders take the red, green and blue from here and choose their own alpha.
const Color kShine(1.0f, 0.95f, 0.7f, 1.0f);

// Call this before adding other nodes: siblings draw in order, so the dim layer has to be the
// first child to stay behind the popup.
GameObject* Dimmed(GameObject& root, Color dim) {
  ScreenRoot(root);
  GameObject* go = GameObject::CreateUi("Dim", root.transform());
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  // Anchored to all four edges with no extra size, the layer covers the whole screen.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  Fill(*go, dim);
  return go;
}

// A looping clip on `go`: one curve per property over `length` seconds, through the given middle value.
engine::Animation* Loop(GameObject& go, const std::string& path, std::initializer_list<const char*> properties,
                        float rest, float peak, float length) {
  auto* anim = go.AddComponent<engine::Animation>();
  engine::AnimationClip clip;
  clip.name = "Loop";
  clip.length = length;
  clip.wrap = engine::WrapMode::Loop;
  for (const char* property : properties) {
    // The curve starts flat, from rest to rest, and the key added at half time bends it up to the
    // peak and back. Equal ends let the loop repeat without a jump. The back() call relies on
    // SetCurve having just appended this curve, so a property should be listed once.
    clip.SetCurve(path, property, engine::AnimationCurve::Linear(0, rest, length, rest));
    clip.curves.back().curve.AddKey(length / 2, peak);
  }
  anim->AddClip(clip);
  // The clip waits for a call to play it instead of running as soon as the object appears.
  anim->SetPlayAutomatically(false);
  return anim;
}

// Scales x and y together so the shape keeps its proportions: 1.0 at the start, 1.08 at 0.4 s and
// 1.0 again at 0.8 s. The path names the child to animate; an empty one would mean the object
// itself.
engine::Animation* Pulse(GameObject& go, const std::string& path) {
  return Loop(go, path, {"localScale.x", "localScale.y"}, 1.0f, 1.08f, 0.8f);
}

void BuildRate(GameObject& root) {
  Dimmed(root, kDim);
  auto* controller = root.AddComponent<RateUiController>();
  auto* animator = root.AddComponent<RateUiAnimator>();
  animator->CanvasGroup = root.GetComponent<engine::CanvasGroup>();

  GameObject* shine = Node("Shine", root.transform(), {0.5f, 0.5f}, {0, 330}, {1000, 1000});
  animator->Shine = Picture(*shine, SpritePaths::kGlow, Color(kShine.r, kShine.g, kShine.b, 0.55f));
  // The glow is decoration, so it must not catch taps.
  animator->Shine->SetRaycastTarget(false);

  GameObject* panel = Node("PopupPanel", root.transform(), {0.5f, 0.5f}, {0, -40}, {920, 1320});
  Picture(*panel, SpritePaths::kPanel);
  animator->PopupPanel = panel->transform();
  // The title, model, stars, info and buttons hang on the panel, so their positions count from its
  // centre and they move with it.
  engine::Transform* p = panel->transform();
  animator->TitleText = TextNode("Title", p, {0, 560}, {860, 130}, 90, kPink, "RATE US")->transform();
  GameObject* model = Node("Model", p, {0.5f, 0.5f}, {0, 290}, {360, 400});
  animator->ModelImage = Picture(*model, "Sprites/Icons/Dress", Color(0.85f, 0.45f, 0.7f, 1));
  animator->ModelImage->SetPreserveAspect(true);

  GameObject* stars = Node("StarPanel", p, {0.5f, 0.5f}, {0, 10}, {820, 150});
  animator->StarPanel = stars->transform();
  // The offset of 2 centres a row of five: x runs from -320 to 320 in steps of 160. Another number
  // of stars would need a different offset.
  for (int i = 0; i < RateStarController::kStars; ++i) {
    GameObject* star = Node("Star", stars->transform(), {0.5f, 0.5f}, {(i - 2) * 160.0f, 0}, {140, 140});
    // The grey star always stays in place; lighting a star shows the copy laid over it.
    Picture(*star, SpritePaths::kStar, kGrey);
    GameObject* lit = Node("Lit", star->transform(), {0.5f, 0.5f}, {0, 0}, {140, 140});
    // Out until the row lights it.
    engine::Image* litImage = Picture(*lit, SpritePaths::kStar, Color(1, 1, 1, 0));
    // Taps must reach the star underneath, which holds the button.
    litImage->SetRaycastTarget(false);
    // The lit copy is both transparent and scaled to zero, so lighting it takes restoring its
    // alpha as well as its scale.
    lit->transform()->SetLocalScale({0, 0, 0});
    auto* button = star->AddComponent<RateButton>();
    button->Button = star->AddComponent<engine::Button>();
    button->Image = litImage;
  }
  // Added after the loop, when the row already has its stars.
  auto* row = stars->AddComponent<RateStarController>();
  row->StarParent = stars->transform();

  GameObject* info = Node("InfoPanel", p, {0.5f, 0.5f}, {0, -200}, {820, 200});
  animator->InfoPanel = info->transform();
  animator->InfoText = Label(*info, 54, kInk, "DO YOU LIKE OUR GAME?");

  controller->RateUsButton = ButtonNode("RateButton", p, {0, -420}, {580, 160}, kGreen, "RATE");
  // Only the button's "Text" child pulses, so the button's own size and touch area stay as they
  // are.
  animator->RateButton = Pulse(*controller->RateUsButton->gameObject(), "Text");
  controller->LaterButton = ButtonNode("LaterButton", p, {0, -575}, {400, 100}, kGrey, "LATER");

  // Placed on the root instead of the panel, so it can show while the panel is hidden.
  animator->ThanksText = TextNode("ThanksText", root.transform(), {0, 0}, {920, 220}, 110, kPink, "THANK YOU!")
                             ->transform();
}

// The 3D scene behind the notification popup: a small stage with a spotlight disc.
void BuildNotificationBackdrop(GameObject& root) {
  // Registered ahead of the parts below, which refer to these materials by path.
  RegisterColorMaterial("Materials/PopupStage", "PopupStage", Color(0.55f, 0.2f, 0.45f, 1));
  RegisterColorMaterial("Materials/PopupSpot", "PopupSpot", Color(1.0f, 0.9f, 0.75f, 1));
  // Sets the scene one unit down and six forward from its parent's origin.
  root.transform()->SetLocalPosition({0, -1, 6});
  AddPart(root, "Stage", engine::PrimitiveType::Cylinder, {0, 0, 0}, {6, 0.2f, 6}, "Materials/PopupStage");
  AddPart(root, "Spot", engine::PrimitiveType::Cylinder, {0, 0.15f, 0}, {3, 0.05f, 3}, "Materials/PopupSpot");
  AddPart(root, "Backdrop", engine::PrimitiveType::Cube, {0, 3, 3}, {12, 8, 0.2f}, "Materials/PopupStage");
}

void BuildNotification(GameObject& root) {
  // The dim keeps its colour but uses an alpha of 0.45, so the backdrop scene can be seen through
  // it.
  Dimmed(root, Color(kDim.r, kDim.g, kDim.b, 0.45f));
  auto* controller = root.AddComponent<NotifConcentUiController>();
  auto* animator = root.AddComponent<NotifConcentUiAnimator>();
  animator->CanvasGroup = root.GetComponent<engine::CanvasGroup>();
  // This is the template, not an instance; the scene still has to be created from it.
  animator->BackgroundScene = engine::Resources::Load<engine::Template>(PopupPaths::kNotificationBackdrop);

  GameObject* shine = Node("Shine", root.transform(), {0.5f, 0.5f}, {0, 430}, {640, 640});
  Picture(*shine, SpritePaths::kGlow, Color(kShine.r, kShine.g, kShine.b, 0.6f))->SetRaycastTarget(false);
  // Turns to 180 degrees at 3 s and back to 0 at 6 s, so the glow swings back and forth instead of
  // spinning round.
  animator->Shine = Loop(*shine, "", {"localEulerAngles.z"}, 0, 180, 6);
  GameObject* bell = Node("Bell", root.transform(), {0.5f, 0.5f}, {0, 430}, {320, 320});
  Picture(*bell, "Sprites/Icons/Bell")->SetRaycastTarget(false);
  // A quick swing to one side: 12 degrees at 0.45 s, upright again at 0.9 s.
  animator->Bell = Loop(*bell, "", {"localEulerAngles.z"}, 0, 12, 0.9f);

  GameObject* info = Node("InfoBox", root.transform(), {0.5f, 0.5f}, {0, -60}, {900, 440});
  Picture(*info, SpritePaths::kPanelSmall);
  TextNode("Title", info->transform(), {0, 120}, {860, 120}, 76, kPink, "STAY IN STYLE!");
  TextNode("Body", info->transform(), {0, -60}, {840, 220}, 48, kInk, "TURN ON NOTIFICATIONS FOR NEW LOOKS AND REWARDS");
  animator->InfoBox = info->transform();

  // Both buttons share this parent, so moving the group moves them together.
  GameObject* group = Node("ButtonGroup", root.transform(), {0.5f, 0.5f}, {0, -500}, {800, 360});
  animator->ButtonGroup = group->transform();
  controller->AcceptButton = ButtonNode("AcceptButton", group->transform(), {0, 60}, {620, 170}, kGreen, "ALLOW");
  animator->AcceptButton = Pulse(*controller->AcceptButton->gameObject(), "Text");
  controller->LaterButton = ButtonNode("LaterButton", group->transform(), {0, -115}, {400, 100}, kGrey, "LATER");
  animator->LaterButton = controller->LaterButton->transform();
}

// Builds the name popup. Its controller gets the input field, the placeholder text and both
// buttons; unlike the other two popups, this one has no animator component.
void BuildPlayerInfo(GameObject& root) {
  Dimmed(root, kDim);
  auto* controller = root.AddComponent<PlayerInfoUiController>();
  GameObject* panel = Node("Panel", root.transform(), {0.5f, 0.5f}, {0, 0}, {900, 760});
  Picture(*panel, SpritePaths::kPanelSmall);
  engine::Transform* p = panel->transform();
  TextNode("Title", p, {0, 270}, {840, 120}, 76, kPink, "ENTER YOUR NAME");

  GameObject* field = Node("PlayerInput", p, {0.5f, 0.5f}, {0, 60}, {760, 140});
  Picture(*field, SpritePaths::kRow);
  auto* input = field->AddComponent<engine::InputField>();
  engine::Text* typed = TextNode("Text", field->transform(), {0, 0}, {720, 140}, 60, kInk);
  // Neither text takes taps, so a touch anywhere in the row lands on the input field behind them.
  typed->SetRaycastTarget(false);
  // Same place and size as the typed text, so the hint stands exactly where the name will appear.
  engine::Text* placeholder = TextNode("Placeholder", field->transform(), {0, 0}, {720, 140}, 60, kGrey, "BadGirl");
  placeholder->SetRaycastTarget(false);
  input->SetTextComponent(typed);
  input->SetPlaceholder(placeholder);
  controller->PlayerInput = input;
  controller->PlaceHolderText = placeholder;

  controller->CompleteButton = ButtonNode("CompleteButton", p, {0, -150}, {560, 150}, kGreen, "SAVE");
  // Anchored to the panel's top right corner and set 60 inwards on both axes, so it stays in the
  // corner if the panel is resized.
  GameObject* close = Node("CloseButton", p, {1, 1}, {-60, -60}, {90, 90});
  Picture(*close, SpritePaths::kClose);
  controller->CloseButton = close->AddComponent<engine::Button>();
}

}  // namespace

// The backdrop goes first because BuildNotification loads it by path. It is registered as a plain
// template, while the popups go through RegisterScreen.
void RegisterPopupContent() {
  engine::Resources::RegisterTemplate(PopupPaths::kNotificationBackdrop, BuildNotificationBackdrop);
  RegisterScreen(PopupPaths::kRate, BuildRate);
  RegisterScreen(PopupPaths::kNotification, BuildNotification);
  RegisterScreen(PopupPaths::kPlayerInfo, BuildPlayerInfo);
}

}  // namespace pruxa
