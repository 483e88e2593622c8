/*
 * Plays through the league invitation and the ticket popup as a user would, raising button events
 * and checking which screens remain shown, which callback ran and which analytics events were
 * queued. The scene builds the screens, an offline analytics core and the saved level, and both
 * groups of tests reuse it. Event checks read the core's request queue, so nothing has to be sent.
 * Screens are fetched through the static UiLocator, which must be built before the first lookup.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/UiContent.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/QuilmCore.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/ui/popups/AdPopUpController.h"
#include "game/ui/offers/FashionLeagueOfferUiController.h"
#include "game/ui/league/FashionLeagueUiController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::GameObject;

// The screens with an offline analytics core, the saved level index 4 (level 5) and the league manager.
struct LeagueScene {
  engine::test::HeadlessWorld hw;
  QuilmCore* core = nullptr;
  IntroManager* intro = nullptr;
  int done = 0;

  // Content is registered before the locator is built, and the saved level is written before the
  // league manager and the menu exist, so it is in place when they start. The final step lets the
  // new components run once.
  LeagueScene() {
    engine::Localization::SetCurrentLanguage("English");
    RegisterUiContent();
    BuildUiLocator();
    core = GameObject::Create("Quilm")->AddComponent<QuilmCore>();
    auto* game = GameObject::Create("Game")->AddComponent<GameManager>();
    game->SetEnabled(false);  // no start-up chain
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 4);
    GameObject::Create("League")->AddComponent<FashionLeagueManager>();
    intro = GameObject::Create("Intro")->AddComponent<IntroManager>();
    hw.Step();
  }
  // Analytics event names with their level, in order.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& request : core->Queue()) {
      // Requests for other paths are skipped. A missing type or level reads as an empty string or
      // 0 instead of throwing.
      if (request.url.find(QuilmCore::kEventPath) == std::string::npos) continue;
      auto e = nlohmann::json::parse(request.data);
      out.push_back(e.value("type", "") + " L" + std::to_string(e.value("level", 0)));
    }
    return out;
  }
  static std::string Named(EventName name, int level) {
    return EventUtility::ConvertEventName(name) + " L" + std::to_string(level);
  }
  bool Has(EventName name) const {
    const auto sent = Sent();
    // Level 5 is the saved index 4 plus one, so an event sent with the raw index does not count.
    return std::find(sent.begin(), sent.end(), Named(name, 5)) != sent.end();
  }
  TopBarUiController* Bar() { return UiLocator::GetUi<TopBarUiController>(); }
  FashionLeagueOfferUiController* OpenOffer(const std::string& city) {
    // The bar is shown first so that a test can see the invitation hide it. The offer can be null,
    // and callers assert on it before use; the completion counts in done.
    Bar()->ShowInstant();
    FashionLeagueData league;
    league.RemoteData.name = city;
    auto* offer = UiLocator::GetUi<FashionLeagueOfferUiController>();
    if (offer) offer->Show(league, [this] { ++done; });
    hw.Step();
    return offer;
  }
};

// The city name is drawn by more than one text, and a layer left unset would show the wrong name
// behind the right one, so the texts are collected together.
std::vector<std::string> CityTexts(FashionLeagueOfferUiController& offer) {
  std::vector<std::string> out;
  for (engine::Text* t : offer.CityName->gameObject()->GetComponentsInChildren<engine::Text>(false))
    out.push_back(t->text());
  return out;
}

TEST(LeagueInvitation, LaterSendsTheLevelRunsTheCompletionAndBringsTheTopBarBack) {
  LeagueScene s;
  FashionLeagueOfferUiController* offer = s.OpenOffer("paris");
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->IsShown());
  EXPECT_FALSE(s.Bar()->IsShown()) << "the top bar hides while the invitation shows";
  EXPECT_EQ(CityTexts(*offer), (std::vector<std::string>{"PARIS", "PARIS"})) << "every shadow layer";
  EXPECT_TRUE(offer->JoinButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(offer->LoseButton->gameObject()->ActiveSelf());
  // The two steps, 1.8 s and then 2.1 s in total, enclose the moment the button appears.
  s.hw.StepSeconds(1.8f);
  EXPECT_FALSE(offer->LoseButton->gameObject()->ActiveSelf()) << "the fade-in ended long ago; the delay is its own";
  s.hw.StepSeconds(0.3f);
  ASSERT_TRUE(offer->LoseButton->gameObject()->ActiveSelf());

  offer->LoseButton->onClick.Raise();
  // Raising the click runs its handlers at once, so these checks need no step. The canvas is
  // different: it is looked at half a second later, when the fade-out is over.
  EXPECT_TRUE(s.Has(EventName::FASHION_LEAGUE_LATER));
  EXPECT_FALSE(s.Has(EventName::FASHION_LEAGUE_JOINED));
  EXPECT_EQ(s.done, 1);
  EXPECT_FALSE(offer->IsShown());
  EXPECT_TRUE(s.Bar()->IsShown());
  s.hw.StepSeconds(0.5f);
  EXPECT_FALSE(offer->GetCanvas()->Enabled());
}

TEST(LeagueInvitation, JoinOpensTheLeagueBeforeTheCompletionAndHidesTheMenu) {
  LeagueScene s;
  s.intro->Show();
  FashionLeagueOfferUiController* offer = s.OpenOffer("milan");
  ASSERT_NE(offer, nullptr);
  bool joinedBeforeCompletion = false;
  // The flag is set inside the completion, so it records whether the join event was already queued
  // at that moment. This second Show also replaces the callback from OpenOffer.
  offer->Show(FashionLeagueData{}, [&] { joinedBeforeCompletion = s.Has(EventName::FASHION_LEAGUE_JOINED); });
  s.hw.Step();
  offer->JoinButton->onClick.Raise();
  s.hw.ExpectLog(engine::LogLevel::Info, "[FashionLeague] Show score 0, cached board no");
  EXPECT_TRUE(joinedBeforeCompletion) << "the league opens and the join is sent before the completion runs";
  EXPECT_FALSE(s.intro->IsShown());
  EXPECT_FALSE(offer->IsShown());
  EXPECT_TRUE(s.Bar()->IsShown());
  EXPECT_FALSE(s.Has(EventName::FASHION_LEAGUE_LATER));
  EXPECT_EQ(s.done, 0) << "a reopening replaces the earlier completion";
}

TEST(LeagueInvitation, TheCityIsTheTranslationOrElseTheRawNameUpperCased) {
  LeagueScene s;
  struct Case {
    const char* language;
    const char* name;
    const char* shown;
  };
  // The Chinese row proves a real lookup, since PARIS alone could also come from upper-casing the
  // raw name.
  const Case cases[] = {{"English", "paris", "PARIS"}, {"Chinese", "Paris", "巴黎"}, {"English", "zz", "ZZ"}};
  for (const Case& c : cases) {
    engine::Localization::SetCurrentLanguage(c.language);
    EXPECT_EQ(FashionLeagueOfferUiController::CityText(c.name), c.shown) << c.language << " " << c.name;
  }
  engine::Localization::SetCurrentLanguage("English");
  FashionLeagueOfferUiController* offer = s.OpenOffer("zz");
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(CityTexts(*offer).front(), "ZZ") << "a league without a term still shows its name";
}

// The league screen stands in the scene; the popup comes from the screen table.
struct PopupScene : LeagueScene {
  FashionLeagueUiController* league = nullptr;
  int closed = 0;
  PopupScene() {
    // The league is placed under the locator and shown, so the popup tests can tell whether a
    // button closes it too.
    GameObject* go = GameObject::CreateUi("League", UiLocator::Instance->transform());
    go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::CanvasGroup>();
    league = go->AddComponent<FashionLeagueUiController>();
    hw.Step();
    league->ShowInstant();
    league->Show();
  }
  AdPopUpController* Open(int have, int fee) {
    auto* popup = UiLocator::GetUi<AdPopUpController>();
    popup->Show(have, fee, [this] { ++closed; });
    hw.Step();
    return popup;
  }
};

TEST(TicketPopup, TheWarningHoldsTheMissingCount) {
  PopupScene s;
  struct Case {
    int have, fee;
    const char* text;
  };
  // The number is the fee less the tickets held: 5 - 3 = 2, 4 - 1 = 3, and 0 when the fee is just
  // met. The popup is opened again for each row, so the text has to be rebuilt on Show.
  const Case cases[] = {{3, 5, "YOU NEED AT LEAST 2\nTICKET TO WALK\nFASHION LEAGUE"},
                        {1, 4, "YOU NEED AT LEAST 3\nTICKET TO WALK\nFASHION LEAGUE"},
                        {5, 5, "YOU NEED AT LEAST 0\nTICKET TO WALK\nFASHION LEAGUE"}};
  for (const Case& c : cases) {
    AdPopUpController* popup = s.Open(c.have, c.fee);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TicketWarningText->text(), c.text);
    EXPECT_TRUE(popup->IsShown());
  }
}

TEST(TicketPopup, PlayMoreClosesBothScreensOnceWithoutTheCloseAction) {
  PopupScene s;
  s.Open(3, 5);
  AdPopUpController* popup = s.Open(3, 5);  // a reopening binds play-more afresh
  popup->PlayMoreLevelButton->onClick.Raise();
  EXPECT_FALSE(popup->IsShown());
  EXPECT_FALSE(s.league->IsShown());
  EXPECT_EQ(s.closed, 0);
  const auto sent = s.Sent();
  // A handler left over from the first opening would queue the event twice.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), LeagueScene::Named(EventName::FASHION_LEAGUE_PLAY_MORE_LEVELS, 5)), 1);
  EXPECT_FALSE(s.Has(EventName::FASHION_LEAGUE_TICKET_AD_REJECTED));
}

TEST(TicketPopup, CloseRunsTheCloseActionAndKeepsTheLeague) {
  PopupScene s;
  AdPopUpController* popup = s.Open(0, 2);
  // Unlike play-more, the close button runs the callback given to Show and leaves the league
  // screen open.
  popup->CloseButton->onClick.Raise();
  EXPECT_FALSE(popup->IsShown());
  EXPECT_TRUE(s.league->IsShown());
  EXPECT_EQ(s.closed, 1);
  EXPECT_TRUE(s.Has(EventName::FASHION_LEAGUE_TICKET_AD_REJECTED));
  EXPECT_FALSE(s.Has(EventName::FASHION_LEAGUE_PLAY_MORE_LEVELS));
}

}  // namespace
}  // namespace pruxa::test
