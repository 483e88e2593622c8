#include "game/content/ScreenContent.h"

#include <functional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/FailUiController.h"
#include "game/ui/UiDataSource.h"
#include "game/ui/LevelEndMiniGameManager.h"
#include "game/ui/SecondChanceUiController.h"
#include "game/ui/WinUiController.h"
#include "game/ui/WinUiMultiplierController.h"
#include "game/ui/WinUiMultiplierManager.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

namespace {

const Color kDim(0.05f, 0.02f, 0.08f, 0.78f);
const Color kPanel(0.98f, 0.93f, 0.97f, 1.0f);
const Color kPink(0.93f, 0.27f, 0.55f, 1.0f);
const Color kGreen(0.22f, 0.75f, 0.42f, 1.0f);
const Color kGrey(0.45f, 0.42f, 0.5f, 1.0f);
const Color kInk(0.25f, 0.08f, 0.2f, 1.0f);

GameObject* Node(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::CreateUi(name, parent);
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return go;
}

engine::Image* Fill(GameObject& go, Color color) {
  auto* image = go.AddComponent<engine::Image>();
  image->SetColor(color);
  return image;
}

// A text filling its node; with a term, the term's translation stays on it.
engine::Text* Label(GameObject& go, float size, Color color, const char* term = nullptr) {
  auto* text = go.AddComponent<engine::Text>();
  text->SetFontSize(size);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetBold(true);
  text->SetColor(color);
  if (term) go.AddComponent<engine::Localize>()->SetTerm(term);
  return text;
}

engine::Text* TextNode(const char* name, engine::Transform* parent, Vector2 pos, Vector2 size, float fontSize,
                       Color color, const char* term = nullptr) {
  return Label(*Node(name, parent, {0.5f, 0.5f}, pos, size), fontSize, color, term);
}

engine::Button* ButtonNode(const char* name, engine::Transform* parent, Vector2 pos, Vector2 size, Color color,
                           const char* term, engine::Text** label = nullptr) {
  GameObject* go = Node(name, parent, {0.5f, 0.5f}, pos, size);
  Fill(*go, color);
  go->AddComponent<engine::CanvasGroup>();
  engine::Text* text = TextNode("Text", go->transform(), {0, 0}, size, 60, Color::White(), term);
  if (label) *label = text;
  return go->AddComponent<engine::Button>();
}

// The full-screen dim and the centred panel every level-end screen sits on.
GameObject* Screen(GameObject& root, Vector2 panelSize) {
  auto* rt = static_cast<engine::RectTransform*>(root.transform());
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::CanvasGroup>();
  root.AddComponent<engine::GraphicRaycaster>();
  GameObject* dim = GameObject::CreateUi("Dim", root.transform());
  auto* dimRect = static_cast<engine::RectTransform*>(dim->transform());
  dimRect->SetAnchors({0, 0}, {1, 1});
  dimRect->SetSizeDelta({0, 0});
  Fill(*dim, kDim);
  GameObject* panel = Node("Panel", root.transform(), {0.5f, 0.5f}, {0, 0}, panelSize);
  Fill(*panel, kPanel);
  return panel;
}

void BuildWin(GameObject& root) {
  GameObject* panel = Screen(root, {940, 1300});
  engine::Transform* p = panel->transform();
  auto* win = root.AddComponent<WinUiController>();
  TextNode("Title", p, {0, 540}, {880, 140}, 88, kPink, "LEVEL COMPLETED");
  win->PraiseText = TextNode("Praise", p, {0, 400}, {880, 110}, 80, kInk);

  GameObject* bar = Node("MultiplierBar", p, {0.5f, 0.5f}, {0, 150}, {860, 150});
  Fill(*bar, kGrey);
  auto* slots = bar->AddComponent<WinUiMultiplierManager>();
  const auto ranges = WinUiMultiplierManager::TileRanges(7);
  const float width = 860.0f / 7;
  for (size_t i = 0; i < ranges.size(); ++i) {
    GameObject* slot = Node("Slot", bar->transform(), {0.5f, 0.5f},
                            {-430 + width * (static_cast<float>(i) + 0.5f), 0}, {width - 8, 130});
    Fill(*slot, i % 2 ? kPink : Color(0.85f, 0.35f, 0.65f, 1));
    auto* controller = slot->AddComponent<WinUiMultiplierController>();
    controller->ActiveSpace = ranges[i];
    controller->MultiplierText = TextNode("Value", slot->transform(), {0, 0}, {width - 8, 130}, 52, Color::White());
    slots->Multipliers.push_back(controller);
  }
  GameObject* pivot = Node("NeedlePivot", bar->transform(), {0.5f, 0}, {0, -60}, {10, 10});
  GameObject* needle = Node("Needle", pivot->transform(), {0.5f, 0.5f}, {0, 130}, {16, 260});
  Fill(*needle, kInk);
  auto* miniGame = bar->AddComponent<LevelEndMiniGameManager>();
  miniGame->Indicator = pivot->transform();
  miniGame->MultiplierManager = slots;
  miniGame->Curves = {engine::AnimationCurve::Linear(0, 0, 1, 1), engine::AnimationCurve::EaseInOut(0, 0, 1, 1)};
  win->MiniGame = miniGame;
  win->MultiplierBar = bar;
  win->MultiplierText = TextNode("Multiplier", p, {0, -80}, {600, 120}, 96, kPink);

  GameObject* progress = Node("Progress", p, {0.5f, 0.5f}, {0, -160}, {700, 60});
  Fill(*progress, kGrey);
  GameObject* fill = Node("Fill", progress->transform(), {0.5f, 0.5f}, {0, 0}, {700, 60});
  win->ProgressFill = Fill(*fill, kGreen);
  win->ProgressFill->SetType(engine::ImageType::Filled);
  win->ProgressFill->SetFillMethod(engine::FillMethod::Horizontal);
  win->UnlockText = TextNode("Unlocked", progress->transform(), {0, 0}, {700, 60}, 40, Color::White());
  win->ProgressGroup = progress;

  GameObject* cover = Node("MagazineCover", p, {0.5f, 0.5f}, {0, 150}, {600, 760});
  Fill(*cover, Color(0.9f, 0.8f, 0.88f, 1));
  cover->SetActive(false);
  win->MagazineCover = cover;

  engine::Text *claim = nullptr, *next = nullptr;
  win->ClaimButton = ButtonNode("ClaimButton", p, {0, -330}, {680, 170}, kGreen, nullptr, &claim);
  win->NextButton = ButtonNode("NextButton", p, {0, -520}, {520, 110}, kGrey, nullptr, &next);
  win->ClaimText = claim;
  win->NextClaimText = next;
}

void BuildFail(GameObject& root) {
  GameObject* panel = Screen(root, {900, 900});
  engine::Transform* p = panel->transform();
  auto* fail = root.AddComponent<FailUiController>();
  TextNode("Title", p, {0, 300}, {840, 160}, 110, kPink, "LEVEL FAILED");
  fail->TryAgainButton = ButtonNode("TryAgainButton", p, {0, 0}, {640, 170}, kPink, "TRY AGAIN");
  fail->SkipButton = ButtonNode("SkipButton", p, {0, -250}, {560, 130}, kGreen, "SKIP LEVEL");
}

void BuildSecondChance(GameObject& root) {
  GameObject* panel = Screen(root, {900, 1000});
  engine::Transform* p = panel->transform();
  auto* screen = root.AddComponent<SecondChanceUiController>();
  TextNode("Title", p, {0, 360}, {840, 150}, 100, kPink, "SECOND CHANCE");
  GameObject* ring = Node("Countdown", p, {0.5f, 0.5f}, {0, 120}, {260, 260});
  Fill(*ring, kGrey);
  GameObject* fill = Node("Fill", ring->transform(), {0.5f, 0.5f}, {0, 0}, {260, 260});
  screen->CountdownFill = Fill(*fill, kPink);
  screen->CountdownFill->SetType(engine::ImageType::Filled);
  screen->CountdownFill->SetFillMethod(engine::FillMethod::Radial360);
  screen->ContinueButton = ButtonNode("ContinueButton", p, {0, -160}, {640, 170}, kGreen, "CONTINUE");
  screen->LoseButton = ButtonNode("LoseButton", p, {0, -360}, {480, 110}, kGrey, "NO THANKS");
}

void RegisterScreen(const std::string& path, std::function<void(GameObject&)> build) {
  engine::Resources::RegisterTemplate(path, std::move(build));
  engine::Resources::Load<engine::Template>(path)->rootTransform = engine::UiTemplate(path, nullptr).rootTransform;
}

}  // namespace

void RegisterScreenContent() {
  RegisterScreen(ScreenPaths::kWin, BuildWin);
  RegisterScreen(ScreenPaths::kFail, BuildFail);
  RegisterScreen(ScreenPaths::kSecondChance, BuildSecondChance);
}

void AddScreenRows(UiDataSourceList& table) {
  const std::pair<const char*, const char*> rows[] = {{WinUiController::StaticTypeName(), ScreenPaths::kWin},
                                                      {FailUiController::StaticTypeName(), ScreenPaths::kFail},
                                                      {SecondChanceUiController::StaticTypeName(), ScreenPaths::kSecondChance}};
  for (const auto& [type, path] : rows)
    if (!table.Find(type)) table.DataList.push_back({type, path, UiParenting::OutSideSafeArea});
}

}  // namespace pruxa
