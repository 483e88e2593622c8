/*
 * Tests the analytics client from the parameter bag to the line written on disk. Two stages are
 * observed. An event is first queued, where LastQueued reads it before the next frame; once the
 * client is ready, a frame posts the queue, and without an endpoint the posts become lines of the
 * offline file, which Written reads back. Tests that seed a file in the data folder do so before
 * the core is created, since the client picks up its caches while starting. The rest covers
 * back-off, sessions, damaged files and the small helpers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/Url.h"
#include "engine/storage/Files.h"
#include "engine/text/Culture.h"
#include "game/core/EventUtility.h"
#include "engine/core/SceneManager.h"
#include "game/core/Quilm.h"
#include "game/core/QuilmUI.h"
#include "game/core/Transaction.h"
#include "game/core/TransactionEventUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "tests/game/analytics/QuilmFixture.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;

// The offline client: no endpoint, so posts land in analytics.jsonl as soon as the client is ready.
class AnalyticsEventsTest : public QuilmTest {
 protected:
  // Creates the core, starts it and gives it the two frames its offline open needs. It checks with
  // EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
  QuilmCore* ReadyCore() {
    QuilmCore* core = MakeCore();
    Quilm::Init(false, true);
    hw->Step(2);
    EXPECT_TRUE(core->IsReady());
    return core;
  }
  // The records written to analytics.jsonl, in order.
  static std::vector<nlohmann::json> Written() {
    // Reads the whole file each time, so the lines of the client's own open come before those of
    // the test. A missing file gives an empty list.
    std::vector<nlohmann::json> out;
    std::ifstream in(engine::Files::FullPath(QuilmCore::kOfflineFile));
    std::string line;
    while (std::getline(in, line)) out.push_back(RecordOf(line));
    return out;
  }
  // Needs a queued request and no step since the event: a ready client empties its queue in the
  // next frame.
  static nlohmann::json LastQueued(QuilmCore* core) { return nlohmann::json::parse(core->Queue().back().data); }
};

TEST_F(AnalyticsEventsTest, ParamsRefuseAFifthValueOfAKind) {
  Params p;
  p.Set("a", "1").Set("b", "2").Set("c", "3").Set("d", "4");
  p.Set("e", "5");
  EXPECT_TRUE(hw->log().Has(LogLevel::Error, "You cannot set more than 4 string values for event parameters."));
  p.Set("a", "replaced");  // refused too once four are held
  ASSERT_EQ(p.StringVals().Size(), 4u);
  EXPECT_EQ(*p.StringVals().Find("a"), "1");

  Params q;
  // Each kind has its own limit. x holds one int slot, so i0 to i2 fill the other three and i3 and
  // i4 are refused; of the doubles, d0 to d3 fit and d4 is refused.
  q.Set("x", 1).Set("x", 2);  // replacing below the limit is fine
  EXPECT_EQ(*q.IntVals().Find("x"), 2);
  for (int i = 0; i < 5; ++i) q.Set("i" + std::to_string(i), i);
  for (int i = 0; i < 5; ++i) q.Set("d" + std::to_string(i), i * 0.5);
  EXPECT_EQ(q.IntVals().Size(), 4u);
  EXPECT_EQ(q.DoubleVals().Size(), 4u);
  EXPECT_TRUE(hw->log().Has(LogLevel::Error, "4 int values"));
  EXPECT_TRUE(hw->log().Has(LogLevel::Error, "4 double values"));

  QuilmCore* core = MakeCore();
  // CustomString returns the bag itself, so its address is that of p and stays valid for the call.
  Quilm::Event("bag", 3, &p.CustomString("free"));
  auto record = LastQueued(core);
  // The bag is flattened into numbered slots counted from 1 in order of insertion, so the fourth
  // key, d, lands in key_string4.
  EXPECT_EQ(record.at("key_string4"), "d");
  EXPECT_EQ(record.at("value_string1"), "1");
  EXPECT_EQ(record.at("custom_data"), "free");
}

TEST_F(AnalyticsEventsTest, EventNamesAreLowerCasedTheSameOnEveryDevice) {
  // Guards the size of the enum: adding or removing an event has to be a deliberate change here as
  // well.
  EXPECT_EQ(engine::EnumCount<EventName>(), 86u);
  engine::Culture::SetCurrentName("tr-TR");
  EXPECT_EQ(EventUtility::ConvertEventName(EventName::LEVEL_FAIL_POS), "level_fail_pos");
  EXPECT_EQ(EventUtility::ConvertEventName(EventName::SHOP_USE), "shop_use");
  EXPECT_EQ(EventUtility::ConvertEventName(EventName::QUALITY_PREFERENCE_UPDATED), "quality_preference_updated");
  // The culture is set through a static call, so it is put back before the test ends.
  engine::Culture::SetCurrentName(std::nullopt);
}

TEST_F(AnalyticsEventsTest, EventWithoutGameManagerSendsLevelZero) {
  QuilmCore* core = MakeCore();
  EventUtility::Event(EventName::SHOP_USE);
  auto record = LastQueued(core);
  EXPECT_EQ(record.at("type"), "shop_use");
  // Events fall back to level 0 here, while a transaction without a game manager reports 1.
  EXPECT_EQ(record.at("level"), 0);
  EXPECT_TRUE(hw->log().Has(LogLevel::Info, "[EVENT] SHOP_USE"));
}

TEST_F(AnalyticsEventsTest, FacadeWithoutCoreDropsWithAWarning) {
  Quilm::Event("nobody", 1);
  Quilm::Transaction("rw_3x", 1, 5, 5, "");
  // One warning for each of the two calls; neither needs a core to return normally.
  EXPECT_EQ(hw->log().Count(LogLevel::Warning, "no client core"), 2);
}

TEST_F(AnalyticsEventsTest, LevelEventsCarryTheRemoteConfigurationState) {
  QuilmCore* core = ReadyCore();
  EXPECT_EQ(QuilmCore::IS_REMOTE_CONFIG, -1);  // offline: no answer
  QuilmCore::IS_REMOTE_CONFIG = 1;
  EventUtility::LevelCompleted(12);
  hw->Step();
  auto written = Written();
  ASSERT_FALSE(written.empty());
  const auto& r = written.back();
  EXPECT_EQ(r.at("type"), "level_completed");
  EXPECT_EQ(r.at("level"), 12);
  EXPECT_EQ(r.at("key_int1"), "is_remote_config");
  EXPECT_EQ(r.at("value_int1"), 1);
  // Unused slots are still sent. Their keys are empty strings for every kind, and their values are
  // an empty string or 0 depending on the kind.
  for (const char* key : {"key_string1", "key_string4", "value_string4", "key_int2", "key_double1", "custom_data"})
    EXPECT_EQ(r.at(key), "") << key;
  for (const char* key : {"value_int2", "value_int4", "value_double1", "value_double4"}) EXPECT_EQ(r.at(key), 0) << key;
  EXPECT_EQ(r.at("session_id"), core->CurrentSession().start_time);
  EXPECT_EQ(r.at("platform"), "android");
  EXPECT_EQ(r.at("sdk_version"), "v1.10.1");
  // The head's fields come first, in their order.
  std::string lines = engine::Files::ReadText(QuilmCore::kOfflineFile).value_or("");
  // Starts the search before the final newline, or it would find that one and return nothing. For
  // "a\nbb\n" it starts at index 3, finds the newline at 1 and keeps "bb\n". With a single line
  // nothing is found, and npos + 1 wraps to 0, the whole text.
  std::string last = lines.substr(lines.rfind('\n', lines.size() - 2) + 1);
  // The post is a JSON string inside the line's JSON, hence two parses. The inner one uses
  // ordered_json, because the plain type sorts its keys and would lose the order being checked.
  auto ordered = nlohmann::ordered_json::parse(nlohmann::json::parse(last).at("data").get<std::string>());
  EXPECT_EQ(ordered.begin().key(), "platform");
  // Twenty-two head fields come before the type, which makes it the twenty-third.
  EXPECT_EQ(std::next(ordered.begin(), 22).key(), "type");

  // A bag that already holds four ints loses the flag.
  Params full = Params::New().Set("a", 1).Set("b", 2).Set("c", 3).Set("d", 4);
  EventUtility::LevelStarted(3, full);
  EXPECT_FALSE(full.IntVals().Contains("is_remote_config"));
  EXPECT_EQ(LastQueued(core).at("type"), "level_started");
}

TEST_F(AnalyticsEventsTest, TransactionReportsTheBalanceWhenItWasMade) {
  QuilmCore* core = MakeCore();
  VurnPrefAdapter::SetInt("Gem", 350);
  // The balance of 350 is taken before the preference drops to 200, and final_amount must still be
  // 350 when the event is sent.
  Transaction spend(ResourceTypes::Gem);
  spend.Type = TransactionType::ig_shop_item;
  spend.ContentId = "ShopItem_000";
  spend.TransactionAmount = -150;
  VurnPrefAdapter::SetInt("Gem", 200);
  TransactionEventUtility::Event(spend);
  const QuilmRequest& request = core->Queue().back();
  EXPECT_NE(request.url.find(QuilmCore::kTransactionPath), std::string::npos);
  auto r = nlohmann::json::parse(request.data);
  EXPECT_EQ(r.at("type"), "ig_shop_item");
  EXPECT_EQ(r.at("amount"), -150);
  EXPECT_EQ(r.at("final_amount"), 350);
  EXPECT_EQ(r.at("source"), "ShopItem_000");
  EXPECT_EQ(r.at("level"), 1);  // index 0 + 1 without a game manager
  // A resource outside the enum is refused at construction, so no transaction with an unknown
  // balance can be reported.
  EXPECT_THROW(Transaction(static_cast<ResourceTypes>(7)), std::out_of_range);
}

TEST_F(AnalyticsEventsTest, BackOffDoublesUpToThirtyTwoSecondsThenStartsOver) {
  // The wait is 1 s doubled for each try, with the count starting over after six: tries 0 to 5
  // wait 1, 2, 4, 8, 16 and 32 s, try 6 waits 1 s and try 7 waits 2 s. The time must be exceeded,
  // so exactly 1000 ms is not yet due.
  struct Case {
    int tryCount;
    int64_t agoMs;
    bool due;
  };
  for (const Case& c : {Case{0, 1000, false}, Case{0, 1001, true}, Case{1, 2001, true}, Case{5, 31000, false},
                        Case{5, 32001, true}, Case{6, 1001, true}, Case{7, 3000, true}, Case{7, 1999, false}}) {
    QuilmRequest r{"u", "d", c.tryCount, 1'000'000};
    EXPECT_EQ(QuilmCore::BackOffPassed(r, 1'000'000 + c.agoMs), c.due) << c.tryCount << " " << c.agoMs;
  }
  // Last tries read from a damaged queue file, at the ends of the range.
  EXPECT_TRUE(QuilmCore::BackOffPassed({"u", "d", 0, std::numeric_limits<int64_t>::min()}, 1'704'067'200'000));
  // A last try in the future is not due. Adding the wait to the largest value would overflow, as
  // would subtracting the smallest one from the current time in the check above, so the comparison
  // has to avoid both.
  EXPECT_FALSE(QuilmCore::BackOffPassed({"u", "d", 0, std::numeric_limits<int64_t>::max()}, 1'704'067'200'000));
  EXPECT_FALSE(QuilmCore::BackOffPassed({"u", "d", 0, 0}, std::numeric_limits<int64_t>::min()));
}

TEST_F(AnalyticsEventsTest, AQueueFileWithALastTryAtTheEndOfTheRangeIsStillPosted) {
  // Try 3 would normally wait 8 s, far more than the few frames stepped here; the request goes out
  // only because its last try lies at the very start of the range.
  engine::Files::WriteText(QuilmCore::kQueueFile,
                           R"({"queue":[{"url":"u","data":"{\"type\":\"kept\"}","tryCount":3,)"
                           R"("lastTryTS":-9223372036854775808}]})");
  QuilmCore* core = ReadyCore();
  hw->Step(2);
  EXPECT_TRUE(core->FailedQueue().empty());
  std::vector<nlohmann::json> written = Written();
  // The record of the open exchange has no type, so value() with a default is used where at()
  // would throw.
  EXPECT_TRUE(std::any_of(written.begin(), written.end(), [](const nlohmann::json& r) { return r.value("type", "") == "kept"; }));
}

TEST_F(AnalyticsEventsTest, VersionsCompareAsNumbersAndLanguagesMapToCodes) {
  // Parts compare as numbers, so 9 is less than 10. Missing, empty and non-numeric parts count as
  // 0, which makes "1.10" equal "1.10.0" and "1.x" equal "1.0".
  EXPECT_LT(CompareAppVersions("1.9", "1.10"), 0);
  EXPECT_EQ(CompareAppVersions("1.10", "1.10.0"), 0);
  EXPECT_EQ(CompareAppVersions("1.x", "1.0"), 0);
  EXPECT_GT(CompareAppVersions("2", "1.99"), 0);
  EXPECT_EQ(CompareAppVersions("", "0"), 0);
  EXPECT_EQ(QuilmLanguageCode("Hebrew"), "IW");
  EXPECT_EQ(QuilmLanguageCode("Chinese"), "ZH");
  // A language name that is not in the table falls back to "EN".
  EXPECT_EQ(QuilmLanguageCode("ChineseSimplified"), "EN");
  EXPECT_EQ(QuilmLanguageCode("Vietnamese"), "VI");
}

TEST_F(AnalyticsEventsTest, OfflinePostsAreWrittenAsLinesAndCountAsDelivered) {
  QuilmCore* core = ReadyCore();
  Quilm::Event("first", 1);
  Quilm::Event("second", 2);
  hw->Step();
  auto written = Written();
  std::vector<std::string> types;
  for (auto& r : written) types.push_back(r.contains("type") ? r.at("type").get<std::string>() : "open");
  // The client's open comes first, with two events of its own, and the test's events follow in the
  // order they were made.
  EXPECT_EQ(types, (std::vector<std::string>{"open", "quilm_sdk_versions_info", "open_request", "first", "second"}));
  EXPECT_TRUE(core->Queue().empty());
  EXPECT_TRUE(core->FailedQueue().empty());
}

// What a damaged or hostile cache leaves in the data folder: the launch goes on, the bad file is dropped, and
// no line carries the damage.
TEST_F(AnalyticsEventsTest, DamagedCachesAreDroppedAndTheClientStillOpens) {
  struct Case {
    const char* name;
    const char* file;
    // Holds a std::string, not a C string, because one case has a NUL byte in the middle and must
    // reach the file whole.
    std::string text;
    bool dropped;
  };
  const std::string valid = ConfigJson("cached", {{"a", "1"}});
  const Case cases[] = {
      {"a configuration nested 70,000 deep", QuilmCore::kConfigFile,
       "{\"data\": {\"keys\": [\"a\"], \"values\": [" + std::string(70000, '[') + std::string(70000, ']') + "]}}", true},
      {"a configuration with garbage after a NUL byte", QuilmCore::kConfigFile, valid + std::string(1, '\0') + "{{", true},
      {"an open answer that does not parse", QuilmCore::kOpenResponseFile, "{\"hash\": ", true},
      {"a user id of a megabyte", QuilmCore::kUserIdFile, std::string(1 << 20, 'u'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    // Has to be on disk before the client starts, or nothing would read the damage.
    ASSERT_TRUE(engine::Files::WriteText(c.file, c.text));
    QuilmCore* core = ReadyCore();
    Quilm::Event("after", 1);
    hw->Step();
    EXPECT_EQ(engine::Files::Exists(c.file), !c.dropped);
    EXPECT_LE(core->UserId().size(), QuilmCore::kMaxUserIdLength);
    std::ifstream in(engine::Files::FullPath(QuilmCore::kOfflineFile));
    int lines = 0;
    // A megabyte id or a copied configuration would go far beyond this length, so the bound shows
    // that none of it was carried into a post.
    for (std::string line; std::getline(in, line); ++lines) EXPECT_LT(line.size(), 8192u);
    // The three records of a normal open plus "after", which proves that the launch went through
    // to the end.
    EXPECT_GE(lines, 4);
  }
}

// The offline file is rotated once it passes its cap, so it never grows without end.
TEST_F(AnalyticsEventsTest, OfflineFileRotatesAtItsCap) {
  // With its newline the seed ends 99 bytes below the cap, so the first record appended would pass
  // it.
  const std::string old(QuilmCore::kOfflineFileCap - 100, 'x');
  ASSERT_TRUE(engine::Files::WriteText(QuilmCore::kOfflineFile, old + "\n"));
  ReadyCore();
  Quilm::Event("first", 1);
  hw->Step();
  // The old file equals the seed exactly: the file is moved aside before the new line is written,
  // not after.
  EXPECT_EQ(engine::Files::ReadText(QuilmCore::kOfflineOldFile), old + "\n");
  auto written = Written();
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.back().at("type"), "first");
  EXPECT_LT(engine::Files::ReadText(QuilmCore::kOfflineFile)->size(), QuilmCore::kOfflineFileCap);
}

// A killed append can leave part of a line (a write that spans pages is cut by the kill): the next line cuts it off
// first, so every line of the file stays a whole post.
TEST_F(AnalyticsEventsTest, APartLineLeftByAKilledAppendIsCutBeforeTheNextLine) {
  // The long tail is bigger than two 4096-byte pages, so looking for the last newline in one small
  // block at the end of the file would miss it.
  for (const std::string& tail : {std::string("{\"data\":\"{\\\"plat"), std::string(9000, 'y')}) {
    SCOPED_TRACE(tail.size());
    NewWorld();
    ASSERT_TRUE(engine::Files::WriteText(QuilmCore::kOfflineFile, "{\"data\":\"whole\"}\n" + tail));
    ReadyCore();
    Quilm::Event("after", 1);
    hw->Step();
    std::ifstream in(engine::Files::FullPath(QuilmCore::kOfflineFile));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "{\"data\":\"whole\"}");
    for (const std::string& line : lines) {
      // With exceptions turned off, a broken line gives a discarded value, which the check reports
      // together with the line's start.
      const auto doc = nlohmann::json::parse(line, nullptr, false);
      EXPECT_TRUE(!doc.is_discarded() && doc.contains("data")) << line.substr(0, 60);
    }
  }
}

TEST_F(AnalyticsEventsTest, LongAbsenceStartsANewRealSession) {
  // One second on either side of the 300-second limit.
  for (double away : {299.0, 301.0}) {
    SCOPED_TRACE(away);
    NewWorld();
    QuilmCore* core = ReadyCore();
    int64_t firstReal = core->RealSessionId();
    engine::Application::SimulateFocus(false);
    // A frame of normal length lets the client notice the loss of focus before the long one
    // begins.
    hw->Step();
    engine::Application::SimulateFocus(true);
    // The absence is simulated by one very long frame, and kFrame is restored afterwards so that
    // later steps are not long as well.
    hw->SetFrameTime(static_cast<float>(away));
    hw->Step();
    hw->SetFrameTime(engine::test::HeadlessWorld::kFrame);
    EXPECT_NE(core->CurrentSession().start_time, firstReal);  // every return is a new session
    if (away > 300) {
      EXPECT_EQ(core->RealSessionId(), core->CurrentSession().start_time);
    } else {
      EXPECT_EQ(core->RealSessionId(), firstReal);
    }
    Quilm::Event("back", 1);
    auto r = nlohmann::json::parse(core->Queue().back().data);
    EXPECT_EQ(r.at("real_session_id"), core->RealSessionId());
    if (away > 300) {
      // A new real session also restarts the event counter.
      EXPECT_LE(r.at("order").get<int>(), 1);
    }
  }
}

TEST_F(AnalyticsEventsTest, LoaderMovesOnToTheSplashOnceTheOpenHasEnded) {
  // The registered lambda can run after this test has ended, so it must not hold a local; the
  // reset allows the test to be repeated in one process.
  static int splashBuilt = 0;  // registrations outlive the test
  splashBuilt = 0;
  engine::SceneManager::Register(QuilmUI::kSplashSceneIndex, "Splash", [] { ++splashBuilt; });
  QuilmCore* core = MakeCore();
  engine::GameObject::Create("Loader")->AddComponent<QuilmUI>();
  hw->Step(2);
  EXPECT_EQ(splashBuilt, 1);
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  EXPECT_TRUE(core->IsReady());
  EXPECT_EQ(QuilmCore::Instance.Get(), core);  // the client survives the scene change
}

TEST_F(AnalyticsEventsTest, MissingSettingsAreReportedWithoutTheirValues) {
  engine::PlatformSettings::Set(engine::PlatformSettings::kAnalyticsGameSecret, "");
  MakeCore();
  Quilm::Init(false, true);
  EXPECT_TRUE(hw->log().Has(LogLevel::Error, "game secret is missing"));
}

TEST_F(AnalyticsEventsTest, SupportMailCarriesTheIdsEscaped) {
  engine::PlatformSettings::Set(Quilm::kSupportEmailSetting, "help@example.com");
  std::string link = Quilm::SupportLink("Level stuck", "It froze & quit");
  // Compares only the start, as the id that follows differs. The ampersand in the text must become
  // %26, since a bare one would begin the next mail field and cut the body short.
  EXPECT_EQ(link.rfind("mailto:help@example.com?subject=Level%20stuck&body=It%20froze%20%26%20quit%0A%0AQuilm%20ID%3A%20", 0), 0u)
      << link;
  EXPECT_NE(link.find("%0AIDFV%3A%20"), std::string::npos);
  EXPECT_TRUE(engine::Url::IsAcceptable(link));
}

}  // namespace
}  // namespace pruxa::test
