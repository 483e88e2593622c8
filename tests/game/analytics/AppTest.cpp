/*
 * Tests the App component, which ties the client to crash reports, attribution, the log filter and
 * level events. A test sets remote values, the saved level and platform settings first and creates
 * the App last, because the App acts on them when it is created. Level events then come from
 * raising the game's static events or from calling the handlers directly. The core is created but
 * never started here, so events pile up in its queue, where Queued reads them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/PlatformSettings.h"
#include "game/core/App.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/PXLogging.h"
#include "game/core/RemoteConfig.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/FashionWeekManager.h"
#include "tests/game/analytics/QuilmFixture.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;

// A game manager whose level kind a test chooses; it never runs its start-up chain.
class KindGameManager : public GameManager {
 public:
  // Sets all three flags at once, so no kind is left over from an earlier call.
  void SetKind(bool challenge, bool fashionWeek, bool endless) {
    isChallengeLevel_ = challenge;
    isFashionLevel_ = fashionWeek;
    isEndlessMode_ = endless;
  }
};

class AppTest : public QuilmTest {
 protected:
  // The milestone tokens become "tok1ab", "tok2ab" and "tok3ab", each different so that a tracked
  // token tells which milestone was hit.
  AppTest() {
    core = MakeCore();
    for (int i = 0; i < 3; ++i)
      engine::PlatformSettings::Set(App::kMilestoneSettings[i], "tok" + std::to_string(i + 1) + "ab");
  }
  void Remote(const std::vector<std::pair<std::string, std::string>>& entries) {
    RemoteConfig::GetInstance().Init(ConfigJson("t", entries));
  }
  // The key carries the app's version, so a remote value applies to one version only.
  static std::string Versioned(const std::string& key) { return key + "_v" + engine::Application::Version(); }
  KindGameManager* Manager(int level) {
    // The level is a zero-based index and is saved before the manager exists, so that the manager
    // finds it.
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, level);
    auto* gm = engine::GameObject::Create("GameManager")->AddComponent<KindGameManager>();
    // Disabled at once, before a frame can run its start-up chain.
    gm->SetEnabled(false);
    return gm;
  }
  App* MakeApp() { return engine::GameObject::Create("App")->AddComponent<App>(); }
  std::vector<nlohmann::json> Queued() {
    std::vector<nlohmann::json> out;
    for (auto& r : core->Queue()) out.push_back(nlohmann::json::parse(r.data));
    return out;
  }
  QuilmCore* core = nullptr;
};

TEST_F(AppTest, DirectSalesTypeParsesOnceAndFallsBackToNone) {
  struct Case {
    const char* text;
    DSType expected;
    bool error;
  };
  // Both names and numbers are accepted, ignoring case and outer spaces. Blank text means None
  // without an error, while "xmas" and the out-of-range "7" give None and log one.
  for (const Case& c : {Case{"halloween", DSType::Halloween, false}, Case{"2", DSType::Progressive, false},
                        Case{"xmas", DSType::None, true}, Case{"7", DSType::None, true}, Case{"  ", DSType::None, false},
                        Case{" KC ", DSType::KC, false}}) {
    SCOPED_TRACE(c.text);
    NewWorld();
    Remote({{Versioned("direct_sales_type"), c.text}});
    EXPECT_EQ(GameConstants::DIRECT_SALES_TYPE(), c.expected);
    // Compared with the flag instead of just expected, so an error logged for a good value fails
    // too.
    EXPECT_EQ(hw->log().Has(LogLevel::Error, std::string("[PXLogging] Direct Sales Type Cannot be Located ") + c.text +
                                                 " Using None:"),
              c.error);
    EXPECT_TRUE(hw->log().Has(LogLevel::Info, "[DIRECT_SALES] Type cache available " + engine::EnumName(c.expected)));
    Remote({{Versioned("direct_sales_type"), "Halloween"}});
    EXPECT_EQ(GameConstants::DIRECT_SALES_TYPE(), c.expected);  // cached for the run
  }
}

TEST_F(AppTest, DebugLevelSetsTheLogFilter) {
  struct Case {
    const char* level;  // nullptr: absent
    bool console;
    engine::LogFilter expected;
  };
  // A valid level decides alone: "1" keeps warnings and errors even with the console on. With no
  // level the console decides, and "5" falls back to warnings and errors.
  for (const Case& c : {Case{"0", false, engine::LogFilter::All}, Case{"1", true, engine::LogFilter::WarningsAndErrors},
                        Case{"2", false, engine::LogFilter::ErrorsOnly},
                        Case{nullptr, false, engine::LogFilter::WarningsAndErrors},
                        Case{nullptr, true, engine::LogFilter::All}, Case{"5", false, engine::LogFilter::WarningsAndErrors}}) {
    SCOPED_TRACE(c.level ? c.level : "absent");
    NewWorld();
    if (c.level) Remote({{"debug_level", c.level}});
    engine::DebugConsole::SetEnabled(c.console);
    MakeApp();
    hw->Step();
    EXPECT_EQ(engine::Log::Filter(), c.expected);
    // Lifts the filter again, as it is set through a static call and would hide log entries in
    // later cases.
    engine::Log::SetFilter(engine::LogFilter::All);
  }
}

TEST_F(AppTest, StartsTheCrashReporterAndAttributionWhenCreated) {
  core->QueueEvent("x", 0, nullptr);
  // Has to be set before the App is created, because attribution starts with it and takes the
  // regional token at that moment.
  engine::PlatformSettings::Set(GameConstants::kAttributionTokenRegionalSetting, "regional1234");
  App* app = MakeApp();
  ASSERT_TRUE(app->CrashReporterClient);
  EXPECT_EQ(app->CrashReporterClient->Config().name, app->CrashReporterConfigurationChina.name);
  auto attributes = app->CrashReporterClient->GetAttributes();
  ASSERT_EQ(attributes.size(), 3u);
  EXPECT_EQ(attributes[0].first, "tag");
  EXPECT_EQ(attributes[2].first, "quilmId");
  EXPECT_TRUE(engine::Attribution::IsStarted());
  EXPECT_EQ(engine::Attribution::Config().appToken, "regional1234");
  EXPECT_TRUE(engine::Attribution::Config().readImei && engine::Attribution::Config().readOaid);

  NewWorld();
  Remote({{"enable_crash_reporter", "false"}});
  // With the remote switch off no client is created at all, so code that reports crashes has to
  // cope with its absence.
  EXPECT_FALSE(MakeApp()->CrashReporterClient);
}

TEST_F(AppTest, PXLoggingFilesAReportOnlyWithAGameManagerAndAClient) {
  MakeApp();
  PXLogging::LogErr("lost", std::runtime_error("boom"));
  // The log entry joins the text and the exception's message. Without an exception the text stands
  // in for the message, which gives "again:again" below.
  EXPECT_TRUE(hw->log().Has(LogLevel::Error, "[PXLogging] lost:boom:"));
  // The App has already created a client, so the missing game manager alone holds the report back;
  // the error is still logged.
  EXPECT_TRUE(engine::CrashReporter::Sent().empty());
  Manager(0);
  PXLogging::LogErr("again");
  EXPECT_TRUE(hw->log().Has(LogLevel::Error, "[PXLogging] again:again:"));
  ASSERT_EQ(engine::CrashReporter::Sent().size(), 1u);
  EXPECT_EQ(engine::CrashReporter::Sent()[0].message, "again:again");
}

TEST_F(AppTest, MilestonesLookOnlyAtTheSavedIndex) {
  struct Case {
    int level;
    bool challenge;
    std::vector<std::string> tracked;
  };
  // Saved indexes 9, 19 and 29 are levels 10, 20 and 30. Index 10 tracks nothing, so a milestone
  // fires on its exact level and not on later ones, and a challenge level makes no difference.
  for (const Case& c : {Case{9, false, {"tok1ab"}}, Case{9, true, {"tok1ab"}}, Case{19, false, {"tok2ab"}},
                        Case{29, true, {"tok3ab"}}, Case{10, false, {}}, Case{0, false, {}}}) {
    SCOPED_TRACE(c.level);
    NewWorld();
    for (int i = 0; i < 3; ++i)
      engine::PlatformSettings::Set(App::kMilestoneSettings[i], "tok" + std::to_string(i + 1) + "ab");
    // NewWorld leaves the fixture's first core and tokens behind, so both are set up again.
    core = MakeCore();
    Manager(c.level)->SetKind(c.challenge, false, false);
    // The App must be listening before the event is raised, or nothing would be tracked.
    MakeApp();
    VurnGameManager::OnLevelComplete.Raise();
    EXPECT_EQ(engine::Attribution::Tracked(), c.tracked);
  }
}

TEST_F(AppTest, LevelEventsFollowTheLevelKind) {
  App* app = MakeApp();
  VurnGameManager::OnLevelStart.Raise();
  EXPECT_TRUE(core->Queue().empty());  // no level manager: nothing

  KindGameManager* gm = Manager(4);
  // Given a value of its own because level_started carries this flag in its first int slot.
  QuilmCore::IS_REMOTE_CONFIG = 1;
  app->OnLevelStart();
  app->OnLevelFail();
  // The kind is read when each handler runs, so one manager can go through all of them in turn.
  gm->SetKind(true, false, false);
  app->OnLevelComplete();
  gm->SetKind(false, true, false);
  app->OnLevelStart();
  gm->SetKind(false, false, true);
  app->OnLevelFail();
  auto q = Queued();
  ASSERT_EQ(q.size(), 5u);
  EXPECT_EQ(q[0].at("type"), "level_started");
  // The saved index 4 is sent as level 5.
  EXPECT_EQ(q[0].at("level"), 5);
  EXPECT_EQ(q[0].at("key_int1"), "is_remote_config");
  EXPECT_EQ(q[1].at("type"), "level_failed");
  EXPECT_EQ(q[2].at("type"), "challenge_level_completed");
  EXPECT_EQ(q[2].at("key_int1"), "Offer_Level");
  // Without an offer level the field is still sent, as -1.
  EXPECT_EQ(q[2].at("value_int1"), -1);
  // A fashion-week level with no active progress: level -1 and an empty "EVENT".
  EXPECT_EQ(q[3].at("type"), "fashion_week_level_started");
  EXPECT_EQ(q[3].at("level"), -1);
  EXPECT_EQ(q[3].at("key_string1"), "EVENT");
  EXPECT_EQ(q[3].at("value_string1"), "");
  EXPECT_EQ(q[4].at("type"), "fashion_league_level_failed");
  EXPECT_EQ(q[4].at("key_double1"), "Score");

  // Disabling the App detaches it from the static events, so raising one adds nothing to the five
  // already queued.
  app->SetEnabled(false);
  VurnGameManager::OnLevelStart.Raise();
  EXPECT_EQ(core->Queue().size(), 5u);
}

}  // namespace
}  // namespace pruxa::test
