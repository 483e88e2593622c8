// The league on the assembled game scene: the menu's league button builds the board and asks for a name, the
// debug console's actions, the consent popup, the level analytics and the shipped league data.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Input.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Url.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/window/Window.h"
#include "game/content/ConsentContent.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/QuilmCore.h"
#include "game/core/CountryCodeHelper.h"
#include "game/modes/league/LeaderboardNameParser.h"
#include "game/services/PlayerInfoManager.h"
#include "game/services/RegisterConsoleActions.h"
#include "game/core/App.h"
#include "game/services/device/AppTransparencyManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/offers/FashionLeagueOfferUiController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/menu/IntroUiController.h"
#include "game/ui/popups/PlayerInfoUiController.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/game/league/LeagueFixture.h"

namespace pruxa::test {
namespace {

using Store = FashionLeagueDataStore;

// The game scene at level 30, past the league's unlock level, with the shipped league data.
class LeagueSceneTest : public LeagueTest {
 protected:
  // The saved level and remote values come before the world, which reads them as it is built and
  // stepped. The analytics core is added by hand afterwards, and its queue is what the tests read.
  void Boot(std::vector<std::pair<std::string, std::string>> remote = {}) {
    StoreRemote(std::move(remote));
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 29);
    BuildGameWorld(hw.world());
    core = engine::GameObject::Create("Quilm")->AddComponent<QuilmCore>();
    hw.Step();
  }
  // Lists the type of each queued request in sending order. Requests without a text type are
  // passed over, so they cannot make the conversion throw.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& request : core->Queue()) {
      auto e = nlohmann::json::parse(request.data);
      if (e.contains("type") && e["type"].is_string()) out.push_back(e["type"].get<std::string>());
    }
    return out;
  }
  // Set by Boot and null until then, so Sent must not be called earlier. The world owns the
  // component.
  QuilmCore* core = nullptr;
};

TEST_F(LeagueSceneTest, TheMenusLeagueButtonBuildsTheBoardAndAsksForANameOnce) {
  VurnPrefAdapter::SetInt(Store::FirstSessionPref, 1);  // past the league's introduction
  Boot();
  FashionLeagueManager* league = FashionLeagueManager::Instance.Get();
  ASSERT_NE(league, nullptr);
  ASSERT_NE(league->Store(), nullptr) << "the shipped definitions load";
  IntroUiController* menu = IntroManager::Instance->GetIntroUiController();
  ASSERT_NE(menu, nullptr);
  menu->FashionLeagueButton->onClick.Raise();
  hw.Step();

  const auto& board = league->GetLeaderBoard();
  // The board holds the league's generated players and the real one, hence the extra entry.
  ASSERT_EQ(board.size(), static_cast<size_t>(league->GetActiveFashionLeague()->RemoteData.leagueSize) + 1);
  EXPECT_TRUE(league->GetActiveFashionLeague()->Unlocked) << "joined when its board was built";
  // A stored finish date shows that the event's time has started to run, not merely that a board
  // was drawn.
  EXPECT_FALSE(VurnPrefAdapter::GetString(Store::FinishDatePref).empty());
  auto* panel = UiLocator::GetUi<PlayerInfoUiController>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsShown()) << "no name yet: the panel opens on top";

  panel->PlayerInput->SetText("Lumi");
  panel->CompleteButton->onClick.Raise();
  hw.StepSeconds(0.5f);
  EXPECT_FALSE(panel->IsShown());
  // The board is asked for again because confirming the name rebuilds it.
  const auto& named = league->GetLeaderBoard();
  const LeaderboardEntry me = league->GetPlayerData(named);
  EXPECT_EQ(me.Info.Name, "Lumi") << "the board is rebuilt with the new name";
  EXPECT_EQ(me.Info.Id, PlayerInfoManager::PlayerId);

  // Back to the menu for a second press of the same button; this time the stored name keeps the
  // panel closed.
  IntroManager::Instance->Show();
  menu->FashionLeagueButton->onClick.Raise();
  hw.Step();
  EXPECT_FALSE(panel->IsShown()) << "a name was entered: not asked again";
}

TEST_F(LeagueSceneTest, TheInvitationShowsTheActiveLeague) {
  Boot();
  FashionLeagueManager* league = FashionLeagueManager::Instance.Get();
  int done = 0;
  league->ShowFirstLeagueOffer([&] { ++done; });
  hw.Step();
  auto* offer = UiLocator::GetUi<FashionLeagueOfferUiController>();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->IsShown());
  // Compares the sprite pointers, so an equal-looking picture from another asset would not pass.
  EXPECT_EQ(offer->Photo->sprite(), league->GetActiveFashionLeague()->Photo.Get());
  EXPECT_EQ(done, 0) << "the completion waits for the player's answer";
}

TEST_F(LeagueSceneTest, DebugActionsAndTheConsentPopup) {
  Boot();
  RegisterConsoleActions::Instance->Init();  // as the console's unlock does
  FashionLeagueManager* league = FashionLeagueManager::Instance.Get();
  // Synced once before the jump and once after it, so the second call meets an event that was
  // running and is now over.
  league->Store()->SyncLeagueState();
  hw.clock().Advance(30);
  EXPECT_TRUE(engine::DebugConsole::Invoke("Go To Future"));
  league->Store()->SyncLeagueState();
  EXPECT_TRUE(league->Store()->IsPreviousEventCompleted());

  // A launcher that only reports success: no browser starts, and the addresses asked for can be
  // read back from Opened.
  engine::Url::SetLauncher([](const std::string&) { return true; });
  // Keys and values pair up by position. The two addresses use plain keys while the league switch
  // has a versioned one; it is repeated here to keep the league on.
  RemoteConfig::GetInstance().Init(R"({"tag":"t","data":{"keys":["terms_url","privacy_url",")" +
                                   Versioned("fashion_league_enabled") +
                                   R"("],"values":["https://example.com/terms","https://example.com/privacy","true"]}})");
  ASSERT_TRUE(engine::DebugConsole::Invoke("Consent Popup"));
  hw.Step();
  AppTransparencyManager* popup = nullptr;
  for (auto* m : engine::FindObjectsOfType<AppTransparencyManager>()) popup = m;
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->Terms->ActiveSelf());
  EXPECT_FALSE(popup->AppTransparency->ActiveSelf());
  // Longer than the 0.2 s fade, so the alpha has reached its end value and can be compared with 1.
  hw.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(popup->CanvasGroup->Alpha(), 1) << "faded in over 0.2 s";
  popup->TermsPolicyButton->onClick.Raise();
  popup->PrivacyPolicyButton->onClick.Raise();
  EXPECT_EQ(engine::Url::Opened(), (std::vector<std::string>{"https://example.com/terms", "https://example.com/privacy"}));

  popup->AcceptTermsButton->onClick.Raise();
  // The answer is stored on the press itself, before the next step fades in, so closing the game
  // in between would not lose it.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AppTransparencyManager::ShowTermsKey), 1);
  EXPECT_FALSE(popup->Terms->ActiveSelf());
  hw.StepSeconds(0.3f);
  EXPECT_TRUE(popup->AppTransparency->ActiveSelf()) << "the second step follows after 0.2 s";
  popup->RejectTransparencyButton->onClick.Raise();
  // A rejection stores 1 as well: the value records that the step was answered, not which answer
  // was given.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AppTransparencyManager::ShowTransparencyKey), 1);
  hw.StepSeconds(0.3f);
  EXPECT_TRUE(engine::FindObjectsOfType<AppTransparencyManager>().empty()) << "gone after its fade";
  std::vector<std::string> consent;
  for (const std::string& name : Sent())
    if (name.find("consent") != std::string::npos) consent.push_back(name);
  // The order matters: each step reports that it was shown before it reports the answer. The
  // choice itself can be told only from these names.
  EXPECT_EQ(consent, (std::vector<std::string>{"idfa_consent_shown", "idfa_consent_accepted", "apple_idfa_consent_shown",
                                              "apple_idfa_consent_rejected"}));
  // Both stored answers are 1 by now, and the null result is how a caller learns that no popup was
  // made.
  EXPECT_EQ(OpenConsentPopup(), nullptr) << "both steps answered: not asked again";
  // The launcher is static and would otherwise stay in place for later tests in the same process.
  engine::Url::Reset();
}

TEST_F(LeagueSceneTest, LeagueRunAnalyticsCarryTheLeagueNameAndScore) {
  Boot();
  engine::GameObject::Create("App")->AddComponent<App>();  // the program's game scene carries the bootstrap
  hw.Step();
  FashionLeagueManager* league = FashionLeagueManager::Instance.Get();
  // Set before the run starts, because the event sent at the start has to carry it.
  league->SetScore(77);
  GameManager* game = GameManager::Instance.Get();
  game->InitializeLevel(nullptr, false, true);
  hw.Step();
  game->StartLevel();
  hw.Step();
  bool found = false;
  for (const auto& request : core->Queue()) {
    auto e = nlohmann::json::parse(request.data);
    // A missing type reads as empty text and is skipped like other events.
    if (e.value("type", "") != "fashion_league_level_started") continue;
    found = true;
    // Searches the raw request text, so the test does not depend on which field holds the name or
    // the score.
    EXPECT_NE(request.data.find(league->GetActiveFashionLeague()->GetName()), std::string::npos) << request.data;
    EXPECT_NE(request.data.find("77"), std::string::npos) << request.data;
  }
  // Without this, a queue with no such event would pass, as the checks inside the loop would never
  // run.
  EXPECT_TRUE(found);
}

// The shipped data the league needs is there and in range.
TEST_F(LeagueSceneTest, ShippedLeagueData) {
  Boot();
  const FashionLeagueManager* league = FashionLeagueManager::Instance.Get();
  const Store& store = *league->Store();
  ASSERT_GE(store.GetList().size(), 4u);
  EXPECT_GT(store.GetOnDays(), 0);
  for (const FashionLeagueData& l : store.GetList()) {
    // Puts the league's id into each failure message, as the checks below are the same for every
    // league.
    SCOPED_TRACE(l.GetId());
    EXPECT_GT(l.RemoteData.leagueSize, 0);
    EXPECT_GT(l.RemoteData.generatorData.refreshCount, 0);
    EXPECT_GT(l.RemoteData.generatorData.maxPoint, 0);
    EXPECT_FALSE(l.RemoteData.rewardList.empty());
    for (const Bundle& b : l.RemoteData.rewardList) {
      // Fatal, because the next two lines index the list. The order is part of the data's
      // contract: gems first, tickets second.
      ASSERT_GE(b.resources.size(), 2u);
      EXPECT_EQ(b.resources[0].resourceType, ResourceTypes::Gem);
      EXPECT_EQ(b.resources[1].resourceType, ResourceTypes::Ticket);
    }
    EXPECT_NE(store.GetFashionLeagueSo(l.GetId()), nullptr) << "every league has its asset";
    EXPECT_NE(l.Photo.Get(), nullptr);
    EXPECT_TRUE(engine::Localization::GetTranslation(l.GetName()).has_value()) << "its name is a term";
  }
  const LeaderboardEntryGenerator& g = *league->Generator;
  // An empty list would slip through the loops below without a single check, so it is ruled out
  // first.
  EXPECT_FALSE(g.InitialPointCurves.empty());
  EXPECT_FALSE(g.PointIncreaseCurves.empty());
  for (const auto& c : g.InitialPointCurves) EXPECT_NE(c.Get(), nullptr) << c.Path();
  for (const auto& c : g.PointIncreaseCurves) EXPECT_NE(c.Get(), nullptr) << c.Path();
  const auto& names = LeaderboardNameParser::GetNameList();
  EXPECT_GE(names.size(), 300u);
  bool chinese = false;
  for (const std::string& n : names) {
    EXPECT_FALSE(n.empty());
    EXPECT_EQ(n.find('\n'), std::string::npos);
    // Chinese characters take three bytes in UTF-8, with a first byte of 0xE0 or more, while
    // accented Latin letters start lower, such as 0xC3. The cast is needed where char is signed:
    // 0xE5 would otherwise be negative and fail the comparison.
    chinese = chinese || static_cast<unsigned char>(n[0]) >= 0xE0;
  }
  EXPECT_TRUE(chinese) << "Chinese names too";
  const auto* flags = engine::Resources::Load<CountryCodeHelper>("Flags/FlagList");
  ASSERT_NE(flags, nullptr);
  // One flag for each country code; a code added without its flag makes the sizes differ.
  EXPECT_EQ(flags->FlagList.size(), engine::EnumValues<CountryCode>().size());
}

// The name panel in Chinese with a name typed into it, in a real window.
class NamePanelScreenshot : public engine::test::XvfbWindowTest {
 protected:
  // This fixture does not derive from LeagueTest, so it has to clear the shared config itself.
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }
};

TEST_F(NamePanelScreenshot, ChineseWithATypedName) {
  BuildGameWorld(hw.world());
  hw.Step();
  // Switched after the world is built, so texts already on screen have to follow the change.
  engine::Localization::SetCurrentLanguage("Chinese");
  auto* panel = UiLocator::GetUi<PlayerInfoUiController>();
  ASSERT_NE(panel, nullptr);
  panel->ShowInfoUi(nullptr);
  hw.StepSeconds(0.5f);
  // The field must have focus before text is injected, as typed text goes to the active field.
  panel->PlayerInput->ActivateInputField();
  hw.Step();
  engine::Input::InjectText("\u5c0f\u7f8e");
  hw.Step(2);
  EXPECT_EQ(panel->PlayerInput->text(), "\u5c0f\u7f8e");
  EXPECT_TRUE(panel->CompleteButton->IsInteractable());
  engine::test::Capture shot = engine::test::CaptureView(*window, hw.world(), "name-panel-zh");
  ASSERT_GT(shot.w, 0);
  // Dark typed strokes on the white field (centred 60 above the middle, 760 x 140).
  int ink = 0;
  // Scales the 1080 x 1920 layout to the captured size, with rows counted upward. The field's
  // centre is at 960 + 60 = 1020 and its height runs from 950 to 1090; scanning 970 to 1070 leaves
  // out its upper and lower edges. In a 540 x 960 capture that is rows 485 to 534.
  for (int py = shot.h * (960 + 10) / 1920; py < shot.h * (960 + 110) / 1920; ++py)
    for (int px = shot.w * 160 / 1080; px < shot.w * 920 / 1080; ++px) {
      // Pixels are stored row by row; the cast makes the multiplication run in size_t rather than
      // int.
      const engine::Color32& c = shot.pixels[static_cast<size_t>(py) * shot.w + px];
      ink += c.r < 120 && c.g < 120;
    }
  EXPECT_GT(ink, 40) << "no typed text drawn in the field";
}

// The consent popup's first step in Chinese: its panel and buttons are drawn over the game.
TEST_F(NamePanelScreenshot, TheConsentPopupInChinese) {
  BuildGameWorld(hw.world());
  hw.Step();
  engine::Localization::SetCurrentLanguage("Chinese");
  AppTransparencyManager* popup = OpenConsentPopup();
  ASSERT_NE(popup, nullptr);
  // Waits out the fade, since a half-transparent button would miss the colour limits below.
  hw.StepSeconds(0.3f);
  engine::test::Capture shot = engine::test::CaptureView(*window, hw.world(), "consent-terms-zh");
  ASSERT_GT(shot.w, 0);
  // The accept button (green, 330 below the middle) carries light letters.
  int green = 0, light = 0;
  // The button's centre is at 960 - 330 = 630, so its band runs from 560 to 700, and columns 240
  // to 840 are centred on 540.
  for (int py = shot.h * (960 - 400) / 1920; py < shot.h * (960 - 260) / 1920; ++py)
    for (int px = shot.w * 240 / 1080; px < shot.w * 840 / 1080; ++px) {
      const engine::Color32& c = shot.pixels[static_cast<size_t>(py) * shot.w + px];
      // No pixel can count twice: green needs red below 100, light needs red above 220. Blended
      // edges of the letters may fall into neither.
      green += c.g > 150 && c.r < 100;
      light += c.r > 220 && c.g > 220 && c.b > 220;
    }
  EXPECT_GT(green, 1000) << "no accept button";
  EXPECT_GT(light, 40) << "no label on the accept button";
}

}  // namespace
}  // namespace pruxa::test
