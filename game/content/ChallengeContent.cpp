/*
 * Lays out the four challenge screens in code and hands each screen's controller the parts it has
 * to fill or switch. Registration ties a path to a builder function, and a builder receives the
 * root object to fill. The offer and success popups share Panel, while the two list screens share
 * BuildScroller, which also makes the page template and the action button. Fixed captions are set
 * here; photos, names, rewards and other changing texts are left to the controllers. Positions
 * assume a screen of 1080 by 1920 with the origin in its middle.
 */
#include "game/content/ChallengeContent.h"

#include "engine/core/GameObject.h"
#include "engine/text/LocalizationParams.h"
#include "engine/text/Localize.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/ScreenParts.h"
#include "game/modes/challenge/ChallengeFullScreenUiController.h"
#include "game/ui/offers/ChallengeUiController.h"
#include "game/ui/offers/ChallengeOfferUiController.h"
#include "game/ui/offers/ChallengeSuccessUiController.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using namespace screen_parts;

namespace {

const Color kGold{0.98f, 0.78f, 0.25f, 1.0f};
const Color kPhotoFrame{0.3f, 0.12f, 0.25f, 1.0f};

// A text whose content a screen sets as a term or as a literal name.
engine::Text* TermText(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                       float fontSize, Color color) {
  engine::Text* text = TextNode(name, parent, pos, size, fontSize, color);
  text->gameObject()->AddComponent<engine::Localize>();
  return text;
}

// The shared parts Panel hands back, so that each popup can wire them to its own controller and
// add more under the panel. The pointers own nothing; the objects belong to the root's tree.
struct ChallengePanel {
  engine::Transform* panel;
  engine::Image* photo;
  engine::Text* name;
  engine::Text* difficulty;
};

// A dimmed backdrop with a centred panel: the title, the challenge's photo in its upper half, its name and difficulty.
ChallengePanel Panel(GameObject& root, float height, const char* title) {
  Fill(*Node("Dim", root.transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920}), kDim);
  GameObject* panel = Node("Panel", root.transform(), {0.5f, 0.5f}, {0, 40}, {920, height});
  Fill(*panel, kPanel);
  engine::Transform* p = panel->transform();
  // Measured from the middle, so the title follows the panel's height and stays 60 below the top
  // edge: a height of 1480 puts it at 680, and 1360 at 620.
  TextNode("Title", p, {0, height / 2 - 60}, {860, 110}, 62, kPink, title);
  // Anchored to the top edge, unlike the texts below it, which are placed from the middle. With
  // centred pivots the frame ends 660 below the top. In a panel 1360 high that is 680 - 660 = 20,
  // exactly where the name's box begins (-30 + 50), so a lower panel would push the photo into the
  // name.
  GameObject* frame = Node("PhotoFrame", p, {0.5f, 1}, {0, -400}, {780, 520});
  Fill(*frame, kPhotoFrame);
  engine::Image* photo = Fill(*Node("Photo", frame->transform(), {0.5f, 0.5f}, {0, 0}, {740, 480}), Color::White());
  return {p, photo, TermText("Name", p, {0, -30}, {860, 100}, 68, kInk),
          TextNode("Difficulty", p, {0, -120}, {860, 70}, 48, kGrey)};
}

void BuildOffer(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<ChallengeOfferUiController>();
  const ChallengePanel c = Panel(root, 1480, "CHALLENGE");
  engine::Transform* p = c.panel;
  screen->Photo = c.photo;
  screen->NameText = c.name;
  screen->DifficultyText = c.difficulty;
  TextNode("RewardLabel", p, {-220, -220}, {380, 70}, 44, kInk, "REWARD");
  screen->RewardText = TextNode("Reward", p, {-220, -300}, {380, 90}, 64, kInk);
  TextNode("FeeLabel", p, {220, -220}, {380, 70}, 44, kInk, "ENTRY");
  screen->OfferText = TextNode("Offer", p, {220, -300}, {380, 90}, 64, kInk);
  // Shares its position and size with the ad button below, so the screen has to show one of the
  // two at a time; nothing here hides either.
  screen->PlayButton = ButtonNode("PlayButton", p, {0, -480}, {620, 160}, kGreen, "PLAY");
  // Receives the button's caption text, because the screen needs to write to it later and not just
  // show the fixed words.
  engine::Text* adLabel = nullptr;
  screen->PlayWithAdButton = ButtonNode("PlayWithAdButton", p, {0, -480}, {620, 160}, kGold, "WATCH AD", &adLabel);
  screen->OfferWithAddText = adLabel;
  // Placed under the root, outside the panel. The 1480 high panel is centred at y 40 and ends at
  // -700, and this button's top edge is at -760 + 55 = -705, just below it.
  screen->LaterButton = ButtonNode("LaterButton", root.transform(), {0, -760}, {420, 110}, kGrey, "LATER");
}

void BuildSuccess(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<ChallengeSuccessUiController>();
  const ChallengePanel c = Panel(root, 1360, "CHALLENGE COMPLETED!");
  screen->ChallengePhoto = c.photo;
  screen->ChallengeName = c.name;
  screen->DifficultyText = c.difficulty;
  screen->RewardText = TextNode("Reward", c.panel, {0, -240}, {600, 110}, 84, kInk);
  screen->HideButton = ButtonNode("HideButton", c.panel, {0, -460}, {620, 160}, kGreen, "CLAIM");
}

// A text that shows a term with a parameter.
engine::Text* ParamText(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                        float fontSize, Color color) {
  // The parameters go on the same object as the Localize component that TermText adds, next to the
  // text they both serve.
  engine::Text* text = TermText(name, parent, pos, size, fontSize, color);
  text->gameObject()->AddComponent<engine::LocalizationParams>();
  return text;
}

// One page: the photo on a rounded card, the state gradient over its lower part with the difficulty, the
// title and the unlock level under it, the state mark in the corner.
ChallengePage* BuildPage(engine::Transform* parent) {
  GameObject* cell = Node("ChallengePage", parent, {0.5f, 0.5f}, {0, 0}, {760, 1100});
  auto* page = cell->AddComponent<ChallengePage>();
  // The card is smaller than its cell, which leaves a margin of 14 at either side and 20 above and
  // below.
  GameObject* background = Node("Background", cell->transform(), {0.5f, 0.5f}, {0, 0}, {732, 1060});
  Fill(*background, kPanel);
  engine::Transform* b = background->transform();
  // At 740 high and centred at y 160 the frame reaches 530, flush with the top of the 1060 high
  // card, and ends at -210, which leaves the lower part of the card to the title and the level.
  GameObject* frame = Node("PhotoFrame", b, {0.5f, 0.5f}, {0, 160}, {732, 740});
  Fill(*frame, kPhotoFrame);
  page->Photo = Fill(*Node("Photo", frame->transform(), {0.5f, 0.5f}, {0, 0}, {700, 700}), Color::White());
  // Anchored at the photo's bottom, so the short and the tall gradient both rise from there.
  GameObject* gradient = Node("Gradient", frame->transform(), {0.5f, 0}, {0, 0}, {732, 637});
  // With the pivot on the bottom edge, a change of height moves the upper edge alone.
  static_cast<engine::RectTransform*>(gradient->transform())->SetPivot({0.5f, 0});
  page->Gradient = Fill(*gradient, {0.3f, 0.7f, 0.95f, 0.85f});
  page->DifficultyText = TextNode("Difficulty", gradient->transform(), {0, 0}, {700, 90}, 56, Color::White());
  // TextNode places its text from the parent's middle, which shifts when the gradient's height
  // changes. Anchoring to the bottom keeps the difficulty 70 above the photo's lower edge at
  // either height. The position is measured from the anchors, so it is given again after them.
  static_cast<engine::RectTransform*>(page->DifficultyText->transform())->SetAnchors({0.5f, 0}, {0.5f, 0});
  static_cast<engine::RectTransform*>(page->DifficultyText->transform())->SetAnchoredPosition({0, 70});
  page->Title = TermText("Title", b, {0, -300}, {700, 110}, 70, kInk);
  page->LevelText = ParamText("Level", b, {0, -400}, {700, 80}, 52, kGrey);
  GameObject* icon = Node("StateIcon", b, {0.5f, 0.5f}, {290, 460}, {120, 120});
  auto* mark = icon->AddComponent<ChallengeIcon>();
  mark->Icon = Fill(*icon, kGrey);
  page->Icon = mark;
  page->Background = static_cast<engine::RectTransform*>(b);
  page->MinScale = 0.82f;
  page->MaxScale = 1.0f;
  // A template for the scroller's pages, kept inactive so that it does not show among them.
  cell->SetActive(false);
  return page;
}

// The action button with its five labels, one shown at a time.
ChallengeActionButton* BuildActionButton(GameObject& root) {
  GameObject* go = Node("ActionButton", root.transform(), {0.5f, 0.5f}, {0, -700}, {640, 180});
  auto* action = go->AddComponent<ChallengeActionButton>();
  action->ButtonImage = Fill(*go, {0.98f, 0.6f, 0.2f, 1});
  go->AddComponent<engine::CanvasGroup>();
  action->Button = go->AddComponent<engine::Button>();
  engine::Transform* t = go->transform();
  // This label is a group because an icon goes with its text; the two are switched as one object,
  // while the other labels are single texts.
  GameObject* replay = Node("ReplayGroup", t, {0.5f, 0.5f}, {0, 0}, {640, 180});
  TextNode("Text", replay->transform(), {40, 0}, {520, 160}, 60, Color::White(), "TRY AGAIN");
  Fill(*Node("AdIcon", replay->transform(), {0.5f, 0.5f}, {-250, 0}, {80, 80}), Color::White());
  action->ReplayGroup = replay;
  action->PlayAgainText = TextNode("PlayAgain", t, {0, 0}, {620, 160}, 60, Color::White(), "PLAY AGAIN");
  // This text and the locked one get no caption here, so the controller must fill them before
  // showing them.
  action->PlayText = TextNode("Play", t, {0, 0}, {620, 170}, 60, Color::White());
  action->LockedText = TextNode("Locked", t, {0, 0}, {620, 160}, 52, Color::White());
  action->AdText = TextNode("WithAd", t, {0, 0}, {620, 160}, 60, Color::White(), "WATCH AD");
  // These labels cover nearly the whole button. Taking them out of hit testing lets a tap land on
  // the button's own image.
  for (engine::Text* text : {action->PlayAgainText.Get(), action->PlayText.Get(), action->LockedText.Get(), action->AdText.Get()})
    text->SetRaycastTarget(false);
  return action;
}

// The swiped pages, the reward of the active one and its button.
ChallengeScroller* BuildScroller(GameObject& root) {
  GameObject* view = Node("Pages", root.transform(), {0.5f, 0.5f}, {0, 120}, {1080, 1120});
  // Fully transparent, so it draws nothing, but it gives the view a surface that can catch a drag
  // between the pages.
  Fill(*view, Color(1, 1, 1, 0));
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetVertical(false);
  GameObject* content = GameObject::CreateUi("Content", view->transform());
  auto* rt = static_cast<engine::RectTransform*>(content->transform());
  // Stretched to the view's height and fixed to its left edge. With the pivot on the left as well,
  // any width it is given later extends to the right, away from the first page.
  rt->SetAnchors({0, 0}, {0, 1});
  rt->SetPivot({0, 0.5f});
  rt->SetSizeDelta({0, 0});
  scroll->SetContent(rt);
  auto* list = view->AddComponent<engine::RecyclingList>();
  list->SetOrientation(engine::ListOrientation::Horizontal);
  // Room for the first and the last page to stand in the middle.
  list->SetPaddingStart((1080 - ChallengeScroller::kCellSize) / 2);
  // The 1080 is the view's width from above, so change them together. For a cell as wide as the
  // page, 760, the padding is (1080 - 760) / 2 = 160, and the first page's centre falls at 160 +
  // 380 = 540, the middle of the view.
  list->SetPaddingEnd((1080 - ChallengeScroller::kCellSize) / 2);
  list->SetSnapping(true);
  list->SetSnapTweenType(engine::ListTween::OutCubic);
  list->SetSnapTweenTime(0.25f);
  auto* scroller = view->AddComponent<ChallengeScroller>();
  scroller->Scroller = list;
  // The template hangs under the root and not under the list's content, so it is not one of the
  // scrolled children.
  scroller->ChallengePageTemplate = BuildPage(root.transform());
  // The reward and the button are also outside the view, so they stay still while the pages move.
  // The view ends at 120 - 560 = -440, the reward covers -465 to -575 and the button starts at
  // -610, so the three do not overlap.
  GameObject* reward = Node("RewardGroup", root.transform(), {0.5f, 0.5f}, {0, -520}, {640, 110});
  Fill(*reward, kTile);
  TextNode("Label", reward->transform(), {-150, 0}, {300, 100}, 46, Color::White(), "REWARD");
  scroller->RewardText = TextNode("Reward", reward->transform(), {150, 0}, {300, 100}, 56, Color::White());
  scroller->RewardGroup = reward;
  scroller->ActionButton = BuildActionButton(root);
  return scroller;
}

void BuildList(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<ChallengeUiController>();
  Fill(*Node("Backdrop", root.transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920}), {0.36f, 0.14f, 0.34f, 1});
  TextNode("Title", root.transform(), {0, 800}, {900, 120}, 80, Color::White(), "CHALLENGES");
  screen->Scroller = BuildScroller(root);
  engine::Text* close = nullptr;
  // The button is made without a caption and returns its label instead, so the X is written
  // straight to the text.
  screen->HideButton = ButtonNode("HideButton", root.transform(), {440, 800}, {120, 120}, kPink, nullptr, &close);
  close->SetText("X");
}

// The same layout as BuildList but with another controller and no close button. A change to the
// backdrop or title has to be made in both; a change to the pages goes into BuildScroller once.
void BuildFullScreenList(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<ChallengeFullScreenUiController>();
  Fill(*Node("Backdrop", root.transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920}), {0.36f, 0.14f, 0.34f, 1});
  TextNode("Title", root.transform(), {0, 800}, {900, 120}, 80, Color::White(), "CHALLENGES");
  screen->Scroller = BuildScroller(root);
}

}  // namespace

// Can be called repeatedly: the flag lets the registrations run once.
void RegisterChallengeContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterScreen(ChallengePaths::kOffer, BuildOffer);
  RegisterScreen(ChallengePaths::kSuccess, BuildSuccess);
  RegisterScreen(ChallengePaths::kList, BuildList);
  RegisterScreen(ChallengePaths::kFullScreenList, BuildFullScreenList);
}

}  // namespace pruxa
