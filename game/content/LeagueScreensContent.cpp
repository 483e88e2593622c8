/*
 * Builds the four league screens: the main screen, the event's end, the reminder and the info
 * panel. Each builder follows one pattern: ScreenRoot prepares the root, the screen's controller
 * is added, then nodes are created and stored in the controller's fields, while parts that belong
 * to a later state start inactive. The first three embed a board from BuildLeaderboard, and small
 * helpers make the shadowed titles, framed photos, icon buttons and prizes.
 * RegisterLeagueScreensContent ties each builder to its path, so nothing is built at registration.
 */
#include "game/content/LeagueScreensContent.h"

#include "engine/core/GameObject.h"
#include "engine/text/LocalizationParams.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "game/content/LeaderboardContent.h"
#include "game/content/ScreenParts.h"
#include "game/content/SpriteContent.h"
#include "game/modes/league/LeaderboardScroller.h"
#include "game/services/RewardAnimationManager.h"
#include "game/ui/base/ShadowTextComponent.h"
#include "game/ui/league/FashionLeagueBreakTimeComponent.h"
#include "game/ui/league/FashionLeagueEventEndUiController.h"
#include "game/ui/league/FashionLeagueInfoCanvas.h"
#include "game/ui/league/FashionLeagueRemainderUi.h"
#include "game/ui/league/FashionLeagueUiController.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace screen_parts;

namespace {

const Color kNight{0.14f, 0.05f, 0.2f, 0.97f};
const Color kShadow{0.1f, 0.02f, 0.08f, 0.9f};
const Color kGold{0.99f, 0.74f, 0.22f, 1};
const Color kLilac{0.86f, 0.81f, 1, 1};
// Four rows of the board and their gaps.
constexpr float kMiniBoardHeight = LeaderboardScroller::MiniLeaderboardSize * LeaderboardScroller::kRowHeight + 18;

// A text drawn twice, its shadow below and right of it; the component writes both.
ShadowTextComponent* ShadowTitle(const char* name, engine::Transform* parent, Vector2 pos, Vector2 size, float fontSize) {
  // The shadow is created before the text so that the text lies over it, 6 to the left and 6 up.
  // The component goes on their common parent once both children exist.
  GameObject* node = Node(name, parent, {0.5f, 0.5f}, pos, size);
  TextNode("Shadow", node->transform(), {6, -6}, size, fontSize, kShadow, "");
  TextNode("Text", node->transform(), {0, 0}, size, fontSize, Color::White(), "");
  return node->AddComponent<ShadowTextComponent>();
}

// A league photo in a white frame, cropped by its mask.
engine::Image* FramedPhoto(engine::Transform* parent, Vector2 pos, Vector2 size) {
  GameObject* frame = Node("PhotoFrame", parent, {0.5f, 0.5f}, pos, size);
  Fill(*frame, Color::White());
  // The frame shows as a border of 12 on each side: 720 by 380 leaves a mask of 696 by 356.
  GameObject* mask = Node("PhotoMask", frame->transform(), {0.5f, 0.5f}, {0, 0}, {size.x - 24, size.y - 24});
  Fill(*mask, Color::White());
  mask->AddComponent<engine::Mask>();
  // The photo's height comes from the frame's width, not its height: at 720 wide it is 446.4 high
  // behind a mask of 356, so about 45 is cut at the top and at the bottom. In the 940 by 440 frame
  // about 83 goes at each end.
  engine::Image* photo = Fill(*Node("Photo", mask->transform(), {0.5f, 0.5f}, {0, 0}, {size.x - 24, size.x * 0.62f}), Color::White());
  photo->SetRaycastTarget(false);
  return photo;
}

engine::Button* IconButton(const char* name, engine::Transform* parent, Vector2 pos, const char* icon, Color color) {
  engine::Button* button = ButtonNode(name, parent, pos, {120, 120}, color, nullptr);
  // The icon is no raycast target, so taps land on the button beneath it.
  Picture(*Node("Icon", button->transform(), {0.5f, 0.5f}, {0, 4}, {72, 72}), icon)->SetRaycastTarget(false);
  return button;
}

// An amount beside its currency icon.
engine::Text* Prize(engine::Transform* parent, Vector2 pos, const char* icon, const char* name) {
  GameObject* node = Node(name, parent, {0.5f, 0.5f}, pos, {260, 100});
  Picture(*Node("Icon", node->transform(), {0.5f, 0.5f}, {-70, 0}, {84, 84}), icon);
  // Returned without a text, for the break panel's component to keep as its amount field.
  return TextNode("Amount", node->transform(), {50, 0}, {150, 90}, 60, Color::White());
}

// Fills a component on the panel itself and hands it to `screen` at the end; the caller relies on
// that field to hide the panel.
void BuildBreakPanel(FashionLeagueUiController& screen, engine::Transform* parent) {
  GameObject* panel = Node("BreakTimeComponent", parent, {0.5f, 0.5f}, {0, -180}, {960, 820});
  Fill(*panel, Color(1, 1, 1, 0.08f));
  engine::Transform* p = panel->transform();
  auto* component = panel->AddComponent<FashionLeagueBreakTimeComponent>();
  TextNode("Title", p, {0, 350}, {900, 90}, 58, kGold, "NEXT EVENT");
  // The coloured plate behind the photo takes the next league's colour.
  GameObject* shadow = Node("PhotoShadow", p, {0.5f, 0.5f}, {14, 96}, {720, 380});
  component->BreakTimeEventPhotoShadow = Fill(*shadow, Color::White());
  // Same size as the plate but 14 further left and 14 higher, so the plate shows only as a strip
  // along the right and bottom edges. The plate is created first to lie behind.
  component->BreakTimeEventPhoto = FramedPhoto(p, {0, 110}, {720, 380});
  TextNode("StartsIn", p, {0, -140}, {900, 70}, 44, kLilac, "STARTS IN");
  // Shadow and time are two separate fields here, not a ShadowTextComponent, so a new time has to
  // be written to both.
  component->StartsInTimeShadow = TextNode("StartsInTimeShadow", p, {5, -225}, {700, 100}, 80, kShadow);
  component->StartsInTime = TextNode("StartsInTime", p, {0, -220}, {700, 100}, 80, Color::White());
  TextNode("FirstPrize", p, {0, -305}, {900, 60}, 40, kLilac, "FIRST PRIZE");
  component->GemPrize = Prize(p, {-150, -370}, SpritePaths::kGem, "GemPrize");
  component->TicketPrize = Prize(p, {150, -370}, SpritePaths::kTicket, "TicketPrize");
  screen.BreakTimeComponent = component;
}

// The league screen over the whole view: title and buttons, the event's photo and name, its time left (or the
// first session's invitation), then the mini board and play, or the break panel in their place.
void BuildLeagueScreen(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<FashionLeagueUiController>();
  engine::Transform* r = root.transform();
  Fill(*Node("Background", r, {0.5f, 0.5f}, {0, 0}, {1080, 1920}), kNight);
  TextNode("Title", r, {0, 830}, {760, 110}, 72, Color::White(), "FASHION LEAGUE");
  screen->BackButton = IconButton("BackButton", r, {-440, 830}, SpritePaths::kBack, kGrey);
  engine::Text* info = nullptr;
  screen->InfoButton = ButtonNode("InfoButton", r, {440, 830}, {120, 120}, kPink, nullptr, &info);
  info->SetText("i");

  screen->EventPhoto = FramedPhoto(r, {0, 520}, {940, 440});
  screen->LeagueName = ShadowTitle("LeagueName", r, {0, 250}, {960, 120}, 92);

  GameObject* ends = Node("EndsInTimeComponent", r, {0.5f, 0.5f}, {0, 150}, {700, 80});
  Fill(*ends, Color(0, 0, 0, 0.35f));
  TextNode("Label", ends->transform(), {-170, 0}, {330, 70}, 38, kLilac, "TIME LEFT");
  screen->EndsInTime = TextNode("EndsInTime", ends->transform(), {170, 0}, {330, 70}, 48, Color::White());
  screen->EndsInTimeComponent = ends;
  GameObject* waiting = Node("EventIsWaitingForYou", r, {0.5f, 0.5f}, {0, 150}, {960, 90});
  TextNode("Text", waiting->transform(), {0, 0}, {960, 90}, 50, kGold, "THE EVENT IS WAITING FOR YOU!");
  // This line and the time left share the spot at y 150, so just one of them may be active at a
  // time; the time left is the one shown at first.
  waiting->SetActive(false);
  screen->EventIsWaitingForYou = waiting;

  // One full-size parent for the mini board and the play button lets both be switched with a
  // single object. What must stay in the break, such as the map button, belongs under the root
  // instead.
  GameObject* standard = Node("StandardComponents", r, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  engine::Transform* s = standard->transform();
  // The height is 4 * 89 + 18 = 374, the 18 being three gaps of 6, the list's spacing. Around y
  // -140 the board ends at -327, and the pinned row at -400, 89 high, starts 28.5 below that. The
  // row template goes under the root, outside this parent.
  LeaderboardScroller* board = BuildLeaderboard(root, s, {0, -140}, kMiniBoardHeight, {0, -400});
  // Tapping the mini board opens the whole board.
  board->SelfButton = board->gameObject()->AddComponent<engine::Button>();
  screen->LeaderboardScroller = board;
  engine::Text* play = nullptr;
  screen->PlayButton = ButtonNode("PlayButton", s, {0, -600}, {640, 170}, kGreen, "PLAY", &play);
  // The caption moves 70 left to make room for the ticket icon at 150 and the count at 240. The
  // count's box ends at 295, inside the button's half width of 320.
  static_cast<engine::RectTransform*>(play->transform())->SetAnchoredPosition({-70, 0});
  Picture(*Node("TicketIcon", screen->PlayButton->transform(), {0.5f, 0.5f}, {150, 0}, {80, 80}), SpritePaths::kTicket)
      ->SetRaycastTarget(false);
  screen->TicketCount = TextNode("TicketCount", screen->PlayButton->transform(), {240, 0}, {110, 80}, 50, Color::White());
  screen->StandardComponents = standard;
  BuildBreakPanel(*screen, r);
  // Has to come after BuildBreakPanel, which sets the field read here. The standard parts stay
  // active, so the screen starts in its running state.
  screen->BreakTimeComponent->gameObject()->SetActive(false);

  engine::Button* map = ButtonNode("MapButton", r, {0, -800}, {440, 120}, Color(0.98f, 0.6f, 0.2f, 1), "MAP");
  screen->MapButton = map;
}

// Flying icons: inactive templates the claim copies under the reward text.
GameObject* FlyingIcon(const char* name, engine::Transform* parent, const char* sprite) {
  GameObject* icon = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {72, 72});
  // Copies inherit this setting, so icons in flight do not catch taps meant for the button.
  Picture(*icon, sprite)->SetRaycastTarget(false);
  icon->AddComponent<RewardAnimationManager>();
  icon->SetActive(false);
  return icon;
}

// The result screen: the mini board, the reward line and one button, with the flying icons'
// templates kept ready for the claim.
void BuildEventEnd(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<FashionLeagueEventEndUiController>();
  engine::Transform* r = root.transform();
  Fill(*Node("Dim", r, {0.5f, 0.5f}, {0, 0}, {1080, 1920}), kDim);
  GameObject* panel = Node("Panel", r, {0.5f, 0.5f}, {0, -20}, {1000, 1540});
  Fill(*panel, kNight);
  engine::Transform* p = panel->transform();
  Picture(*Node("Trophy", p, {0.5f, 0.5f}, {0, 660}, {150, 150}), SpritePaths::kTrophy);
  screen->EventEndText = TextNode("EventEndText", p, {0, 540}, {940, 110}, 84, kGold, "EVENT ENDED!");
  screen->LeagueName = ShadowTitle("LeagueName", p, {0, 430}, {940, 100}, 70);
  screen->ResultText = TextNode("ResultText", p, {0, 330}, {940, 90}, 60, Color::White(), "YOUR RANK IS");
  screen->ResultText->gameObject()->AddComponent<engine::LocalizationParams>();
  // The same 374 high mini board, here around y 20: it ends at -167 and the pinned row sits 73
  // below that edge, as on the main screen.
  screen->LeaderboardScroller = BuildLeaderboard(root, p, {0, 20}, kMiniBoardHeight, {0, -240});
  GameObject* reward = Node("RewardText", p, {0.5f, 0.5f}, {0, -400}, {900, 120});
  // The text sits on the reward node itself, which leaves its children free to serve as the icons'
  // starting points.
  screen->RewardText = Label(*reward, 76, Color::White(), "");
  // The icons leave from the amounts: tickets from the first child, gems from the second.
  Node("TicketOrigin", reward->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
  // Both origins have the same position here, so only the order of creation tells them apart. A
  // child added to the reward node before them would make the icons leave from the wrong place.
  Node("GemOrigin", reward->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
  engine::Text* label = nullptr;
  screen->ActionButton = ButtonNode("ActionButton", p, {0, -620}, {620, 170}, kGreen, "CLAIM", &label);
  // The label is kept apart from its button so that the caption can change from CLAIM later.
  screen->ButtonText = label;
  screen->GemIcon = FlyingIcon("GemIcon", r, SpritePaths::kGem);
  screen->TicketIcon = FlyingIcon("TicketIcon", r, SpritePaths::kTicket);
}

// A reminder with a taller board, and three buttons: play, later and the close cross.
void BuildReminder(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<FashionLeagueRemainderUi>();
  engine::Transform* r = root.transform();
  Fill(*Node("Dim", r, {0.5f, 0.5f}, {0, 0}, {1080, 1920}), kDim);
  GameObject* panel = Node("Panel", r, {0.5f, 0.5f}, {0, 0}, {1000, 1640});
  Fill(*panel, kNight);
  engine::Transform* p = panel->transform();
  TextNode("Title", p, {0, 730}, {800, 100}, 66, kGold, "FASHION LEAGUE");
  screen->Country = TextNode("Country", p, {0, 630}, {900, 100}, 76, Color::White(), "");
  screen->TimerText = TextNode("TimerText", p, {0, 545}, {900, 70}, 44, kLilac, "ENDS IN");
  screen->TimerText->gameObject()->AddComponent<engine::LocalizationParams>();
  // At 860 the board shows nine whole rows: 9 * 89 + 8 * 6 = 849. It ends at -410, with the pinned
  // row centred 70 below.
  screen->LeaderboardScroller = BuildLeaderboard(root, p, {0, 20}, 860, {0, -480});
  // The field is called ClaimButton, but its caption is PLAY.
  screen->ClaimButton = ButtonNode("ClaimButton", p, {0, -620}, {600, 160}, kGreen, "PLAY");
  screen->LaterButton = ButtonNode("LaterButton", p, {0, -760}, {380, 90}, kGrey, "LATER");
  engine::Text* close = nullptr;
  screen->CloseButton = ButtonNode("CloseButton", p, {420, 740}, {110, 110}, kPink, nullptr, &close);
  close->SetText("X");
}

void BuildInfo(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<FashionLeagueInfoCanvas>();
  engine::Transform* r = root.transform();
  Fill(*Node("Dim", r, {0.5f, 0.5f}, {0, 0}, {1080, 1920}), kDim);
  GameObject* panel = Node("Panel", r, {0.5f, 0.5f}, {0, 0}, {940, 1180});
  Picture(*panel, SpritePaths::kPanel);
  engine::Transform* p = panel->transform();
  TextNode("Title", p, {0, 480}, {860, 110}, 70, kPink, "FASHION LEAGUE");
  // Pairs an icon's path with the term of the text beside it; the loop below turns each pair into
  // a row.
  struct Line {
    const char* icon;
    const char* term;
  };
  const Line lines[] = {{SpritePaths::kTicket, "SPEND TICKETS TO WALK THE LEAGUE RUNWAY"},
                        {"Sprites/Icons/Like", "WALK AS FAR AS YOU CAN TO WIN FANS"},
                        {SpritePaths::kTrophy, "TOP RANKS WIN GEMS AND TICKETS"}};
  // Rows are centred at 270, 60 and -150. A fourth would land at -360 and run into the button,
  // whose top edge is at -345, so more rows need a smaller step or a taller panel.
  float y = 270;
  for (const Line& line : lines) {
    Picture(*Node("Icon", p, {0.5f, 0.5f}, {-340, y}, {120, 120}), line.icon);
    TextNode("Text", p, {90, y}, {640, 170}, 44, kInk, line.term);
    y -= 210;
  }
  // Built without a caption, because three alternative ones are laid over its centre below. They
  // are stored as whole objects to be switched on and off, and none is hidden here.
  engine::Button* button = ButtonNode("ActionButton", p, {0, -430}, {640, 170}, kGreen, nullptr);
  engine::Transform* b = button->transform();
  screen->GotItText = TextNode("GotItText", b, {0, 0}, {600, 150}, 60, Color::White(), "GOT IT!")->gameObject();
  screen->PlayText = TextNode("PlayText", b, {0, 0}, {600, 150}, 60, Color::White(), "PLAY")->gameObject();
  // The badge and its text share one parent, so switching that object shows or hides both
  // together.
  GameObject* withAd = Node("PlayWithAdText", b, {0.5f, 0.5f}, {0, 0}, {600, 150});
  Picture(*Node("Ad", withAd->transform(), {0.5f, 0.5f}, {-230, 0}, {90, 90}), SpritePaths::kAdBadge)->SetRaycastTarget(false);
  TextNode("Text", withAd->transform(), {40, 0}, {480, 150}, 54, Color::White(), "PLAY FOR FREE");
  screen->PlayWithAdText = withAd;
  screen->ActionButton = button;
}

}  // namespace

void RegisterLeagueScreensContent() {
  // The flag makes repeated calls harmless: only the first one registers the four builders.
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterScreen(LeagueScreenPaths::kLeague, BuildLeagueScreen);
  RegisterScreen(LeagueScreenPaths::kEventEnd, BuildEventEnd);
  RegisterScreen(LeagueScreenPaths::kReminder, BuildReminder);
  RegisterScreen(LeagueScreenPaths::kInfo, BuildInfo);
}

}  // namespace pruxa
