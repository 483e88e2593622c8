#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/services/AdManager.h"
#include "game/services/AdUtility.h"
#include "game/services/ads/BannerController.h"
#include "game/services/ads/LevelInterFrequencyLogic.h"
#include "game/services/ads/TimeInterFrequencyLogic.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/game/LevelBot.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;
using engine::PublisherSdk;

// Seconds, the unit the world's clock advances by: -3.5 days becomes -302400.
constexpr double kDay = 86400;

// Counts interstitial shows by the listener set for them. The match is on the whole string, so the
// setInterstitialAdStatusListener call made at set-up is not counted. The call list keeps growing
// within a run, so a caller interested in one stretch has to subtract an earlier count.
int InterstitialShows() {
  const auto& calls = PublisherSdk::Calls();
  return static_cast<int>(std::count(calls.begin(), calls.end(), "setInterstitialAdListener"));
}

// Entries that are no number are dropped and spaces are ignored: "45,x,20" gives 45 and 20. Absent
// or blank text gives the default 60,60,30. Text without a single number, such as "x,,y", is a
// third case: the list stays empty and the wait is 30 seconds.
TEST(AdGates, TheTimeListKeepsItsNumbersAndFallsBackWhenThereAreNone) {
  struct Row {
    std::optional<std::string> remote;
    std::vector<int> list;
    int seconds;  // on the install day
  };
  const Row rows[] = {
      {"45,x,20", {45, 20}, 45},
      {" 15 , 25", {15, 25}, 15},
      {"", {60, 60, 30}, 60},
      {"   ", {60, 60, 30}, 60},
      {std::nullopt, {60, 60, 30}, 60},
      {"x,,y", {}, 30},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.remote.value_or("(absent)"));
    engine::test::HeadlessWorld hw;
    AdHarness ads(hw);
    // The absent row stores nothing, which keeps a missing key apart from one stored with an empty
    // value.
    if (row.remote) ads.StoreRemote({{RemoteKey::INTERSTITIAL_TIME_FREQUENCY_LIST, *row.remote}});
    TimeInterFrequencyLogic logic;
    EXPECT_EQ(logic.List(), row.list);
    EXPECT_EQ(logic.GetTime(), row.seconds);
  }
}

// Days count from the stored install date; a clock set back before it reads the last entry.
TEST(AdGates, EachDaySinceInstallPicksItsEntryAndTheLastOneOutside) {
  // Days are cut toward zero, so 1.9 reads entry 1 and -3.5 gives day -3. A day past the end or
  // below zero takes the last entry: day 10 of "10,20,30,40" waits 40 seconds. The level frequency
  // follows the same day but not the list: 4 on day 0, 3 on day 1, then 1, and also 1 for negative
  // days.
  struct Row {
    const char* list;
    double days;
    int day;
    int seconds;
    int levels;
  };
  const Row rows[] = {
      {"60,60,30", 0, 0, 60, 4},   {"60,60,30", 1, 1, 60, 3},   {"60,60,30", 2, 2, 30, 1},
      {"60,60,30", 10, 10, 30, 1}, {"60,60,30", -3.5, -3, 30, 1}, {"10,20,30,40", 2.5, 2, 30, 1},
      {"10,20,30,40", 10, 10, 40, 1}, {"10,20,30,40", -2.5, -2, 40, 1}, {"10,20,30,40", 1.9, 1, 20, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.list << " after " << row.days << " days");
    engine::test::HeadlessWorld hw;
    AdHarness ads(hw);
    ads.StoreRemote({{RemoteKey::INTERSTITIAL_TIME_FREQUENCY_LIST, row.list}});
    { TimeInterFrequencyLogic first; }  // the first reading stores the install date
    EXPECT_EQ(VurnPrefAdapter::GetString(TimeInterFrequencyLogic::PrefsKey), "01/01/2024 00:00:00");
    // Negative rows move the clock back before the stored install date.
    hw.clock().Advance(row.days * kDay);
    TimeInterFrequencyLogic time;
    LevelInterFrequencyLogic level;
    EXPECT_EQ(time.GetProgressDay(), row.day);
    EXPECT_EQ(time.GetTime(), row.seconds);
    EXPECT_EQ(level.GetInterstitialLevelFrequency(), row.levels);
  }
}

TEST(AdGates, TheInstallDateIsReadBackAndADamagedOneCountsFromToday) {
  {
    engine::test::HeadlessWorld hw;
    // The format is month/day/year. From December 30 to the world's January 1 is two days, and
    // both classes count from this one stored date.
    VurnPrefAdapter::SetString(TimeInterFrequencyLogic::PrefsKey, "12/30/2023 00:00:00");
    EXPECT_EQ(TimeInterFrequencyLogic().GetProgressDay(), 2);
    EXPECT_EQ(LevelInterFrequencyLogic().GetInterstitialLevelFrequency(), 1);
  }
  {
    engine::test::HeadlessWorld hw;
    VurnPrefAdapter::SetString(TimeInterFrequencyLogic::PrefsKey, "soon");
    // An unreadable date counts as day 0, hence 4 levels, and is replaced by today's date, so the
    // next reading starts from a valid one.
    EXPECT_EQ(LevelInterFrequencyLogic().GetInterstitialLevelFrequency(), 4);
    hw.ExpectLog(LogLevel::Warning, "install date unreadable");
    EXPECT_EQ(VurnPrefAdapter::GetString(TimeInterFrequencyLogic::PrefsKey), "01/01/2024 00:00:00");
  }
}

// With the default list the day 0 wait is 60 seconds from start-up, so 61 passes and 59 does not;
// a list of "20" already opens at 21. The logged line covers only the master, level and remote
// switches: it reads all True in the rows closed by the wait or the SDK.
TEST(AdGates, TheInterstitialGateNeedsTheWaitTheLevelTheSwitchesAndTheSdk) {
  struct Row {
    const char* name;
    std::vector<std::pair<RemoteKey, std::string>> remote;
    double seconds;  // since start-up
    bool sdkUp;
    bool open;
    const char* log;
  };
  const std::pair<RemoteKey, std::string> fromLevel1{RemoteKey::FIRST_INTERSTITIAL_LEVEL, "1"};
  const Row rows[] = {
      {"all open", {fromLevel1}, 61, true, true, "master:True, level:True, remote_enabled:True"},
      {"first level 2", {}, 61, true, false, "master:True, level:False, remote_enabled:True"},
      {"wait not over", {fromLevel1}, 59, true, false, "master:True, level:True, remote_enabled:True"},
      {"master off", {fromLevel1, {RemoteKey::ENABLE_ADS, "false"}}, 61, true, false, "master:False"},
      {"switch off", {fromLevel1, {RemoteKey::ENABLE_INTERSTITIALS, "false"}}, 61, true, false, "remote_enabled:False"},
      {"sdk down", {fromLevel1}, 61, false, false, "master:True, level:True, remote_enabled:True"},
      {"shorter list", {fromLevel1, {RemoteKey::INTERSTITIAL_TIME_FREQUENCY_LIST, "20"}}, 21, true, true, "level:True"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::test::HeadlessWorld hw;
    AdHarness ads(hw);
    ads.StoreRemote(row.remote);
    // Cleared only after the harness has stepped its frames; the other rows count on the flag
    // being true by then.
    if (!row.sdkUp) AdManager::_isInitialized = false;
    hw.clock().Advance(row.seconds);
    engine::test::LogRecorder log;
    EXPECT_EQ(AdManager::ShouldDisplayInterstitial(), row.open);
    EXPECT_TRUE(log.Has(LogLevel::Info, row.log)) << log.Dump();
  }
}

// A closed interstitial restarts the wait: the next request inside it shows nothing.
TEST(AdGates, AClosedInterstitialRestartsTheWait) {
  engine::test::HeadlessWorld hw;
  AdHarness ads(hw);
  ads.OpenInterstitialGates();
  AdUtility::DisplayInterstitial();
  ads.Pump();
  EXPECT_EQ(InterstitialShows(), 1);
  hw.clock().Advance(30);
  AdUtility::DisplayInterstitial();
  ads.Pump();
  EXPECT_EQ(InterstitialShows(), 1);
  // 30 + 31 = 61 seconds since the first close. The refused request in between must not restart
  // the wait, or only 31 would have passed.
  hw.clock().Advance(31);
  AdUtility::DisplayInterstitial();
  ads.Pump();
  EXPECT_EQ(InterstitialShows(), 2);
}

// The banner needs the master switch, ENABLE_BANNER, a first level already reached, the SDK and
// the regional BANNER_ENABLED, which is off by default. Rewarded ads depend on the master switch,
// their own switch and the SDK, so the banner settings leave them open.
TEST(AdGates, RewardedAndBannerGatesAnswerFromTheirSwitches) {
  struct Row {
    const char* name;
    std::vector<std::pair<RemoteKey, std::string>> remote;
    std::vector<std::pair<RemoteKey, std::string>> unversioned;
    bool sdkUp;
    bool rewarded;
    bool banner;
  };
  const std::pair<RemoteKey, std::string> bannerFrom1{RemoteKey::FIRST_BANNER_LEVEL, "1"};
  const std::pair<RemoteKey, std::string> bannerOn{RemoteKey::BANNER_ENABLED, "true"};
  const std::pair<RemoteKey, std::string> bannerOff{RemoteKey::BANNER_ENABLED, "false"};
  const Row rows[] = {
      {"regional default", {bannerFrom1}, {}, true, true, false},
      {"regional switch off", {bannerFrom1}, {bannerOff}, true, true, false},
      {"regional switch on", {bannerFrom1}, {bannerOn}, true, true, true},
      {"banner level 2", {}, {bannerOn}, true, true, false},
      {"banner off", {bannerFrom1, {RemoteKey::ENABLE_BANNER, "false"}}, {bannerOn}, true, true, false},
      {"rewarded off", {bannerFrom1, {RemoteKey::ENABLE_REWARDED, "false"}}, {bannerOn}, true, false, true},
      {"master off", {bannerFrom1, {RemoteKey::ENABLE_ADS, "false"}}, {bannerOn}, true, false, false},
      {"sdk down", {bannerFrom1}, {bannerOn}, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::test::HeadlessWorld hw;
    AdHarness ads(hw);
    ads.StoreRemote(row.remote);
    // Stored under the unversioned key name. This second store has to add to the first: "regional
    // switch on" needs the first banner level from one and the switch from the other.
    if (!row.unversioned.empty()) ads.StoreRemote(row.unversioned, false);
    if (!row.sdkUp) AdManager::_isInitialized = false;
    EXPECT_EQ(AdManager::ShouldDisplayRewarded(), row.rewarded);
    EXPECT_EQ(AdManager::ShouldDisplayBanner(), row.banner);
  }
}

// The assembled game scene, headless, stepped one physics step per frame.
struct Game {
  engine::test::HeadlessWorld hw;
  Game() {
    hw.SetFrameTime(engine::Time::FixedDeltaTime());
    BuildGameWorld(hw.world());
    hw.Step();
  }
  GameManager& Manager() { return *GameManager::Instance; }
};

// The banner strip is in the scene, hidden; a level start with the banner gate open fades it in, and one with
// the gate closed takes it away again.
TEST(AdGates, TheBannerFollowsItsGateAtEachLevelStart) {
  Game g;
  BannerController* banner = BannerController::Instance.Get();
  ASSERT_TRUE(banner);
  auto* group = banner->GetComponent<engine::CanvasGroup>();
  ASSERT_TRUE(group);
  int shown = 0, hidden = 0;
  engine::Subscriptions subs;
  subs.Add(AdManager::OnShowBanner, [&] { ++shown; });
  subs.Add(AdManager::OnHideBanner, [&] { ++hidden; });

  // No settings are stored yet, so this start meets a closed gate.
  GameManager::OnLevelStarted.Raise();
  g.hw.StepSeconds(1);
  EXPECT_EQ(group->Alpha(), 0.0f) << "the regional edition shows no banner by default";

  // The scene may already hold the ad components; the harness adds just those without an instance.
  AdHarness ads(g.hw);
  ads.StoreRemote({{RemoteKey::FIRST_BANNER_LEVEL, "1"}});
  ads.StoreRemote({{RemoteKey::BANNER_ENABLED, "true"}}, false);
  GameManager::OnLevelStarted.Raise();
  g.hw.StepSeconds(1);
  EXPECT_EQ(group->Alpha(), 1.0f);
  EXPECT_EQ(shown, 1);

  // Only the regional switch changes; the first banner level stored above still holds.
  ads.StoreRemote({{RemoteKey::BANNER_ENABLED, "false"}}, false);
  GameManager::OnLevelStarted.Raise();
  g.hw.StepSeconds(1);
  EXPECT_EQ(group->Alpha(), 0.0f);
  // Counted from the beginning of the test, so one hide covers all three level starts.
  EXPECT_EQ(hidden, 1);
}

// Played from a fresh save, the first level ends without an interstitial whatever the level-end screens ask;
// later ones show one once the wait since the last is over, never two at one level end.
TEST(AdGates, TheLevelFlowShowsInterstitialsOnlyWhereTheGatesOpen) {
  Game g;
  LevelBot bot(g.hw);
  std::vector<int> showsPerLevel;
  for (int n = 0; n < 6; ++n) {
    const SerializedLevel& record = g.Manager().Levels().Levels[g.Manager().GetLoopedLevel()];
    SCOPED_TRACE(record.lName);
    // The count is taken again only after the bot has left the level-end screens, so a show
    // requested by those screens belongs to this level.
    const int before = InterstitialShows();
    ASSERT_TRUE(bot.PlayLevel(record).won);
    ASSERT_TRUE(bot.ContinueToNextLevel()) << LevelBot::ShownScreens();
    showsPerLevel.push_back(InterstitialShows() - before);
  }
  const auto& seen = bot.ScreensSeen();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "UnlockUiController"), seen.end()) << "an unlock offer was lost";
  // Which later level shows an ad is left open, since it depends on how long the bot plays: at
  // least one of the six must have exactly one show.
  EXPECT_EQ(showsPerLevel[0], 0);
  EXPECT_GE(std::count(showsPerLevel.begin(), showsPerLevel.end(), 1), 1);
  for (int shows : showsPerLevel) EXPECT_LE(shows, 1);
}

}  // namespace
}  // namespace pruxa::test
