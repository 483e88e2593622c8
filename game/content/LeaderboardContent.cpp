/*
 * Builds the league's pop-up board and the narrow in-run board, and registers a builder for each.
 * BuildLeaderboard is the shared part: it makes a header, a masked scrolling list, a hidden row
 * template and a hidden pinned row, wires them into one LeaderboardScroller and returns it for the
 * caller's screen to keep. BuildRow makes both the template and the pinned row, so the two stay
 * alike. The in-run board has five fixed score lines instead of a list. The builders only lay out
 * and connect; ranks, names and scores start without text.
 */
#include "game/content/LeaderboardContent.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/ScreenParts.h"
#include "game/content/SpriteContent.h"
#include "game/core/SharedVariables.h"
#include "game/modes/league/InGameLeaderboardUIController.h"
#include "game/modes/league/InGameScoreLine.h"
#include "game/modes/league/LeaderboardRow.h"
#include "game/modes/league/LeaderboardScroller.h"
#include "game/modes/league/LeaderboardUiController.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using namespace screen_parts;

namespace {

constexpr float kRowWidth = 900;

// A board row, 89 high: the rank badge spans the row (its fourth child is the name plate, drawn unmasked with it
// when the row is the player's), then rank, name, reward and score.
LeaderboardRow* BuildRow(const char* name, engine::Transform* parent) {
  GameObject* cell = Node(name, parent, {0.5f, 1}, {0, 0}, {kRowWidth, LeaderboardScroller::kRowHeight});
  auto* row = cell->AddComponent<LeaderboardRow>();
  engine::Transform* t = cell->transform();
  GameObject* background = Node("RankBackground", t, {0.5f, 0.5f}, {0, 0}, {kRowWidth, LeaderboardScroller::kRowHeight - 6});
  row->RankBackground = Picture(*background, LeaderboardPaths::kRankBackgrounds[3]);
  row->RankText = TextNode("Rank", t, {-kRowWidth / 2 + 60, 0}, {100, 80}, 44, kInk);
  row->PlayerName = TextNode("Name", t, {-130, 0}, {360, 80}, 40, kInk);
  // Child order counts in a row: RankBackground, Rank, Name, then Plate as the fourth. A node
  // created before Plate would shift it from that place, so add new ones after it.
  GameObject* plate = Node("Plate", t, {0.5f, 0.5f}, {170, 0}, {220, 64});
  Fill(*plate, Color(1, 1, 1, 0.35f))->SetRaycastTarget(false);
  row->RewardText = TextNode("Reward", plate->transform(), {0, 0}, {220, 64}, 30, kInk);
  // 450 - 90 = 360 from the centre is also the offset of ScoreTitle in the board's header, which
  // keeps the title over its column; change both together.
  row->ScoreText = TextNode("Score", t, {kRowWidth / 2 - 90, 0}, {170, 80}, 40, kInk);
  return row;
}

void BuildFullBoard(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<LeaderboardUiController>();
  Fill(*Node("Dim", root.transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920}), kDim);
  GameObject* panel = Node("Panel", root.transform(), {0.5f, 0.5f}, {0, 0}, {980, 1560});
  Picture(*panel, SpritePaths::kPanel);
  engine::Transform* p = panel->transform();
  Picture(*Node("Trophy", p, {0.5f, 1}, {0, -90}, {130, 130}), SpritePaths::kTrophy);
  // The board is 1140 high around y -60, so it spans 510 to -630, and the pinned row is centred on
  // its lower edge.
  LeaderboardScroller* scroller = BuildLeaderboard(root, p, {0, -60}, 1140, {0, -630});
  screen->Scroller = scroller;
  engine::Text* close = nullptr;
  // The caption goes in as null and the label comes back through `close`, so the X is set on it
  // directly.
  screen->CloseButton = ButtonNode("CloseButton", p, {400, 690}, {110, 110}, kPink, nullptr, &close);
  close->SetText("X");
}

}  // namespace

LeaderboardScroller* BuildLeaderboard(GameObject& root, engine::Transform* parent, engine::Vector2 pos, float height,
                                      engine::Vector2 pinnedPos) {
  // The header's centre lies 70 above the board's top edge: for the pop-up, -60 + 570 + 70 = 580.
  // Being 60 high, it leaves a gap of 40.
  GameObject* header = Node("Header", parent, {0.5f, 0.5f}, {pos.x, pos.y + height / 2 + 70}, {kRowWidth, 60});
  engine::Text* scoreTitle = TextNode("ScoreTitle", header->transform(), {kRowWidth / 2 - 90, 0}, {200, 60}, 36, kGrey, "FANS");

  GameObject* view = Node("Board", parent, {0.5f, 0.5f}, pos, {kRowWidth + 20, height});
  Fill(*view, Color(1, 1, 1, 0.0f));
  view->AddComponent<engine::Mask>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  GameObject* content = GameObject::CreateUi("Content", view->transform());
  auto* rt = static_cast<engine::RectTransform*>(content->transform());
  // Content takes the view's full width and hangs from its top edge. With the pivot at the top,
  // any height it gains extends downwards, starting from 0.
  rt->SetAnchors({0, 1}, {1, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetSizeDelta({0, 0});
  scroll->SetContent(rt);
  auto* list = view->AddComponent<engine::RecyclingList>();
  list->SetSpacing(6);
  auto* scroller = view->AddComponent<LeaderboardScroller>();
  scroller->Scroller = list;
  scroller->ScoreTitleText = scoreTitle;
  scroller->RankBackgroundDefaultColor = LeaderboardScroller::GetAIColor();
  scroller->RankBackgroundUserColor = LeaderboardScroller::GetPlayerColor();
  for (const char* sprite : LeaderboardPaths::kRankBackgrounds) scroller->RankBackgroundList.emplace_back(LoadSprite(sprite));
  // The template stays inactive and outside Content, so it does not show up as a row of its own.
  LeaderboardRow* templ = BuildRow("LeaderboardRowTemplate", root.transform());
  templ->gameObject()->SetActive(false);
  scroller->LeaderboardRowTemplate = templ;
  // The player's own row under the board, for when her row is out of sight.
  LeaderboardRow* pinned = BuildRow("UserRow", parent);
  // BuildRow anchors a row to its parent's top centre, but `pinnedPos` counts from the parent's
  // centre. Without new anchors the row would be placed from the top edge instead.
  static_cast<engine::RectTransform*>(pinned->transform())->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  static_cast<engine::RectTransform*>(pinned->transform())->SetAnchoredPosition(pinnedPos);
  pinned->gameObject()->SetActive(false);
  scroller->UserRow = pinned;
  return scroller;
}

namespace {

// One line of the in-run board, hung from the board's right edge so that its width reaches in from the side:
// rank at its left end, name over score, the score's icon after it.
InGameScoreLine* BuildScoreLine(int index, engine::Transform* parent) {
  const std::string name = "ScoreLine" + std::to_string(index);
  GameObject* go = GameObject::CreateUi(name, parent);
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  rt->SetAnchors({1, 1}, {1, 1});
  rt->SetPivot({1, 1});
  // Every line starts at the width for 4, whatever its index. Anchor and pivot are both the top
  // right corner, so a change of width moves only the left edge.
  rt->SetSizeDelta({static_cast<float>(InGameLeaderboardUIController::GetWidth(4)), 110});
  auto* line = go->AddComponent<InGameScoreLine>();
  line->LineRect = rt;
  GameObject* background = GameObject::CreateUi("Background", rt);
  auto* bg = static_cast<engine::RectTransform*>(background->transform());
  bg->SetAnchors({0, 0}, {1, 1});
  bg->SetSizeDelta({0, 0});
  line->BackgroundImage = Fill(*background, Color::White());
  line->BackgroundImage->SetRaycastTarget(false);
  // From here on the nodes are anchored to the line's left edge and travel with it when the width
  // changes. Edge, 8 wide and centred on 4, covers 0 to 8.
  GameObject* edge = Node("Edge", rt, {0, 0.5f}, {4, 0}, {8, 110});
  Fill(*edge, kPink)->SetRaycastTarget(false);
  line->Rank = Label(*Node("Rank", rt, {0, 0.5f}, {42, 0}, {64, 90}), 40, kInk);
  GameObject* nameNode = Node("Name", rt, {0, 0.5f}, {80, 22}, {170, 46});
  // A left pivot makes x 80 the start of the text, not its middle. Score does the same, so both
  // begin at one edge.
  static_cast<engine::RectTransform*>(nameNode->transform())->SetPivot({0, 0.5f});
  line->Name = Label(*nameNode, 30, kInk);
  line->Name->SetAlignment(engine::TextAnchor::MiddleLeft);
  GameObject* scoreNode = Node("Score", rt, {0, 0.5f}, {80, -24}, {120, 44});
  static_cast<engine::RectTransform*>(scoreNode->transform())->SetPivot({0, 0.5f});
  line->Score = Label(*scoreNode, 32, kInk);
  line->Score->SetAlignment(engine::TextAnchor::MiddleLeft);
  GameObject* iconNode = Node("Icon", rt, {0, 0.5f}, {205, -24}, {40, 40});
  line->IconText = Label(*iconNode, 30, Color::White());
  for (engine::Text* text : {line->Rank.Get(), line->Name.Get(), line->Score.Get(), line->IconText.Get()})
    text->SetRaycastTarget(false);
  return line;
}

// The in-run board at the right edge under the league's name; it never takes the steering drag.
void BuildInGameBoard(GameObject& root) {
  ScreenRoot(root);
  // Must follow ScreenRoot: this builder adds no CanvasGroup of its own, and the call needs one on
  // the root.
  root.GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  auto* screen = root.AddComponent<InGameLeaderboardUIController>();
  screen->UserBackgroundColor = engine::Resources::Load<ColorVar>(LeaderboardPaths::kUserBackgroundColor);
  screen->DefaultTextColor = engine::Resources::Load<ColorVar>(LeaderboardPaths::kDefaultTextColor);
  GameObject* board = GameObject::CreateUi("Board", root.transform());
  auto* rt = static_cast<engine::RectTransform*>(board->transform());
  rt->SetAnchors({1, 1}, {1, 1});
  rt->SetPivot({1, 1});
  // Five lines at a pitch of 123 make 615; each line is 110 high, which leaves 13 between them.
  // The 5 must match the loop that creates the lines.
  rt->SetSizeDelta({static_cast<float>(InGameLeaderboardUIController::GetWidth(1)), 5 * 123.0f});
  rt->SetAnchoredPosition({0, -300});
  GameObject* title = GameObject::CreateUi("LeagueName", rt);
  auto* titleRect = static_cast<engine::RectTransform*>(title->transform());
  titleRect->SetAnchors({1, 1}, {1, 1});
  // A bottom right pivot on the board's top right corner makes the title stand on top of the
  // board, outside its height.
  titleRect->SetPivot({1, 0});
  titleRect->SetSizeDelta({420, 56});
  titleRect->SetAnchoredPosition({-16, 0});
  Fill(*title, kTile)->SetRaycastTarget(false);
  screen->LeagueNameText = TextNode("Text", title->transform(), {0, 0}, {400, 56}, 32, Color::White());
  screen->LeagueNameText->SetRaycastTarget(false);
  // BuildScoreLine sets no position, so all five lines start on top of each other in the board's
  // top right corner.
  for (int i = 0; i < 5; ++i) screen->ScoreLines.emplace_back(BuildScoreLine(i, rt));
}

}  // namespace

void RegisterLeaderboardContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterScreen(LeaderboardPaths::kFullBoard, BuildFullBoard);
  RegisterScreen(LeaderboardPaths::kInGameBoard, BuildInGameBoard);
}

}  // namespace pruxa
