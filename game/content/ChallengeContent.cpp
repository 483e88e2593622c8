#include "game/content/ChallengeContent.h"

#include "engine/core/GameObject.h"
#include "engine/text/Localize.h"
#include "game/content/ScreenParts.h"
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
  TextNode("Title", p, {0, height / 2 - 60}, {860, 110}, 62, kPink, title);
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
  screen->PlayButton = ButtonNode("PlayButton", p, {0, -480}, {620, 160}, kGreen, "PLAY");
  engine::Text* adLabel = nullptr;
  screen->PlayWithAdButton = ButtonNode("PlayWithAdButton", p, {0, -480}, {620, 160}, kGold, "WATCH AD", &adLabel);
  screen->OfferWithAddText = adLabel;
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

}  // namespace

void RegisterChallengeContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterScreen(ChallengePaths::kOffer, BuildOffer);
  RegisterScreen(ChallengePaths::kSuccess, BuildSuccess);
}

}  // namespace pruxa
