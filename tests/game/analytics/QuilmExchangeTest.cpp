/*
 * Runs the analytics client against a loopback server and checks both ends of the exchange: what
 * the server received, and the state, cached files and events the client is left with. A test
 * scripts the server's answer, seeds the cache if an earlier launch matters, then starts a core
 * and pumps frames until IS_REMOTE_CONFIG leaves 0. It ends at 1 when an answer was applied, fresh
 * or cached, and at -1 when the open failed. Event posts finish over later frames, so checks on
 * them first wait for a condition instead of reading at once.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AnalyticsNative.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonUtility.h"
#include "game/core/Quilm.h"
#include "game/core/RemoteConfig.h"
#include "tests/game/analytics/AnalyticsServer.h"
#include "tests/game/analytics/QuilmFixture.h"

namespace pruxa::test {
namespace {

using engine::Files;
using engine::LogLevel;

class QuilmExchangeTest : public QuilmTest {
 protected:
  // The base constructor has already built a world without an endpoint. The server member exists
  // by the time this body runs, so its address can be set here, and NewWorld sets it again for
  // later worlds.
  QuilmExchangeTest() { UseEndpoint(server.Base()); }

  // Starts a core and runs its open exchange to the end. Short frames keep a slow loopback answer inside
  // the 5 s of game time; the stall passes whole frames so the wait runs out.
  QuilmCore* Open(float frame = 1e-3f) {
    QuilmCore* core = MakeCore();
    // At 1 ms a frame the 5 s of game time last 5000 frames, while at 1/60 s they are over after
    // 300.
    hw->SetFrameTime(frame);
    Quilm::Init(false, true);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns the core.
    EXPECT_TRUE(hw->PumpUntil([] { return QuilmCore::IS_REMOTE_CONFIG != 0; }, 30));
    // Back to normal frames, so that waits after the exchange run at the usual pace.
    hw->SetFrameTime(engine::test::HeadlessWorld::kFrame);
    return core;
  }
  std::vector<std::string> EventTypes() {
    std::vector<std::string> types;
    // The event type sits in the record nested inside the body, so each body is unwrapped before
    // it is read.
    for (auto& r : server.Received("/v2/event")) types.push_back(RecordOf(r.body).at("type").get<std::string>());
    return types;
  }
  // The marker tells a missing file from an empty one when a comparison fails.
  static std::string Cached(const char* file) { return Files::ReadText(file).value_or("<none>"); }

  AnalyticsServer server{kSecret};
};

TEST_F(QuilmExchangeTest, SignedOpenAppliesAndCachesTheAnswerThenPostsEventsInOrder) {
  // Kept as text because the cached file must later match it exactly, not just parse to the same
  // values.
  std::string config = ConfigJson("tag-a", {{"a", "1"}, {"b", "2"}});
  server.SetOpen(200, OpenAnswer("u1", config, "h1"));
  int opens = 0;
  // Subscribed before Open, since the event is raised while Open is still pumping.
  QuilmCore::onOpen.Add([&](bool) { ++opens; });
  QuilmCore* core = Open();

  auto open = server.Received("/v2/open");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_TRUE(open[0].signatureOk);
  EXPECT_EQ(open[0].gameId, kGameId);
  EXPECT_EQ(open[0].contentType, "application/json");
  auto openRecord = RecordOf(open[0].body);
  EXPECT_EQ(openRecord.at("gdpr_supported"), true);
  // Nothing is cached in a new world, so there is no earlier answer whose hash could be sent.
  EXPECT_EQ(openRecord.at("hash"), "");
  // The session id is a field of the outer body, next to the nested record, so this parses the
  // body directly.
  EXPECT_EQ(nlohmann::json::parse(open[0].body).at("current_session_id"), core->CurrentSession().start_time);

  EXPECT_EQ(QuilmCore::IS_REMOTE_CONFIG, 1);
  EXPECT_EQ(opens, 1);
  EXPECT_TRUE(core->IsReady());
  EXPECT_EQ(RemoteConfig::GetInstance().Get("a"), "1");
  EXPECT_EQ(RemoteConfig::GetInstance().UserTag(), "tag-a");
  EXPECT_EQ(core->UserId(), "u1");
  EXPECT_EQ(Cached(QuilmCore::kConfigFile), config);
  EXPECT_EQ(Cached(QuilmCore::kUserIdFile), "u1");
  EXPECT_EQ(engine::JsonUtility::FromJson<OpenResponse>(Cached(QuilmCore::kOpenResponseFile))->hash, "h1");

  for (const char* name : {"e1", "e2", "e3"}) Quilm::Event(name, 4);
  // Five posts are the client's own two start-up records plus e1, e2 and e3.
  ASSERT_TRUE(hw->PumpUntil([&] { return server.Received("/v2/event").size() >= 5; }));
  EXPECT_EQ(EventTypes(), (std::vector<std::string>{"quilm_sdk_versions_info", "open_request", "e1", "e2", "e3"}));
  for (auto& r : server.Received()) EXPECT_TRUE(r.signatureOk) << r.path;
  auto e3 = RecordOf(server.Received("/v2/event").back().body);
  EXPECT_EQ(e3.at("user_id"), "u1");
  // The mirror data came with the open answer, and the client repeats it in its event records.
  EXPECT_EQ(e3.at("mirror_data").at(0).at("key"), "cohort");
  EXPECT_EQ(e3.at("level"), 4);
  EXPECT_TRUE(core->FailedQueue().empty());
}

TEST_F(QuilmExchangeTest, AnswerWithoutACachedKeyKeepsTheCachedValue) {
  // The answer is merged over the cache: a=1, b=2 with an answer of b=3 gives a=1, b=3.
  SeedCache(ConfigJson("old", {{"a", "1"}, {"b", "2"}}), "u0", "h0");
  server.SetOpen(200, OpenAnswer("u1", ConfigJson("new", {{"b", "3"}}), "h1"));
  Open();
  EXPECT_EQ(RemoteConfig::GetInstance().Get("a"), "1");
  EXPECT_EQ(RemoteConfig::GetInstance().Get("b"), "3");
}

TEST_F(QuilmExchangeTest, Answer204ReusesTheCachedAnswer) {
  SeedCache(ConfigJson("cached", {{"a", "1"}}), "u1", "h1");
  server.SetOpen(204);
  QuilmCore* core = Open();
  // The hash of the cached answer goes out with the request, which is how the server can reply 204
  // instead of sending the same answer again.
  EXPECT_EQ(RecordOf(server.Received("/v2/open").at(0).body).at("hash"), "h1");
  EXPECT_EQ(QuilmCore::IS_REMOTE_CONFIG, 1);
  EXPECT_EQ(RemoteConfig::GetInstance().Get("a"), "1");
  EXPECT_EQ(core->UserId(), "u1");
  ASSERT_TRUE(hw->PumpUntil([&] { return EventTypes().size() >= 3; }));
  // After a full answer the second event is open_request; after a reused one it is this.
  EXPECT_EQ(EventTypes()[1], "hashed_open_response");
}

TEST_F(QuilmExchangeTest, Answer204WithoutACachedAnswerCountsAsFailed) {
  // The cache is left unseeded, so the 204 points at an answer the client does not have.
  server.SetOpen(204);
  int opens = 0;
  QuilmCore::onOpen.Add([&](bool) { ++opens; });
  Open();
  EXPECT_EQ(QuilmCore::IS_REMOTE_CONFIG, -1);
  EXPECT_EQ(opens, 1);  // the game proceeds on its defaults
  EXPECT_FALSE(Files::Exists(QuilmCore::kUserIdFile));
}

// An error, an unreadable answer or no answer in time keeps the cached configuration, user id and answer.
TEST_F(QuilmExchangeTest, FailedOpenKeepsTheCachedConfigurationAndUserId) {
  struct Case {
    const char* name;
    int status;
    std::string body;
  };
  for (const Case& c : {Case{"server error", 500, ""}, Case{"garbage", 200, "{not json"},
                        Case{"stall", AnalyticsServer::kStall, ""}}) {
    SCOPED_TRACE(c.name);
    // Must come before SeedCache, because the new world has a new data folder. The server is a
    // member of the test and stays the same for every case.
    NewWorld();
    std::string config = ConfigJson("cached", {{"a", "1"}});
    SeedCache(config, "u1", "h1");
    std::string cachedAnswer = Cached(QuilmCore::kOpenResponseFile);
    // Cases without a body of their own still carry a valid answer with u2 and a=9, so applying it
    // by mistake would show up in the checks below.
    server.SetOpen(c.status, c.body.empty() ? OpenAnswer("u2", ConfigJson("late", {{"a", "9"}}), "h2") : c.body);

    QuilmCore* core = Open(c.status == AnalyticsServer::kStall ? engine::test::HeadlessWorld::kFrame : 1e-3f);
    EXPECT_EQ(QuilmCore::IS_REMOTE_CONFIG, -1);
    EXPECT_TRUE(core->IsReady());
    EXPECT_EQ(core->UserId(), "u1");
    EXPECT_EQ(Cached(QuilmCore::kUserIdFile), "u1");
    EXPECT_EQ(Cached(QuilmCore::kOpenResponseFile), cachedAnswer);
    EXPECT_EQ(Cached(QuilmCore::kConfigFile), config);
    EXPECT_EQ(RemoteConfig::GetInstance().Get("a"), "1");

    // A late answer changes nothing in this launch.
    server.Release();
    Quilm::Event("after", 1);
    ASSERT_TRUE(hw->PumpUntil([&] {
      auto events = server.Received("/v2/event");
      return !events.empty() && RecordOf(events.back().body).at("type") == "after";
    }));
    EXPECT_EQ(RemoteConfig::GetInstance().Get("a"), "1");
    EXPECT_EQ(RecordOf(server.Received("/v2/event").back().body).at("user_id"), "u1");
  }
}

TEST_F(QuilmExchangeTest, OlderVersionThanTheMinimumForcesTheUpdate) {
  // The versions are compared part by part: 9 is less than 10, so 1.9 is older than 1.10, although
  // as plain text it would sort after it.
  engine::Application::SetVersion("1.9");
  server.SetOpen(200, OpenAnswer("u1", ConfigJson("t", {}), "h1", "1.10"));
  int opens = 0;
  QuilmCore::onOpen.Add([&](bool) { ++opens; });
  QuilmCore* core = Open();
  EXPECT_TRUE(core->ForcedUpdate());
  // The open event is what lets the game proceed, so it must stay silent here.
  EXPECT_EQ(opens, 0);
  ASSERT_EQ(engine::AnalyticsNative::ForceUpdates().size(), 1u);
  EXPECT_EQ(engine::AnalyticsNative::ForceUpdates()[0].first, "Update needed");
  EXPECT_EQ(engine::AnalyticsNative::ForceUpdates()[0].second, "Please update your application");
  // The service still learns of it.
  ASSERT_TRUE(hw->PumpUntil([&] { return EventTypes().size() >= 3; }));
  auto seen = RecordOf(server.Received("/v2/event").back().body);
  EXPECT_EQ(seen.at("type"), "force_update_seen");
  EXPECT_EQ(seen.at("key_string1"), "version_seen");
  EXPECT_EQ(seen.at("value_string1"), "1.9");
}

TEST_F(QuilmExchangeTest, FailedPostsAreRetriedWithBackOff) {
  server.SetOpen(200, OpenAnswer("u1", ConfigJson("t", {}), "h1"));
  QuilmCore* core = Open();
  // Both start-up records must get through before posts begin to fail, or they would join the
  // failed list and spoil the count of one.
  ASSERT_TRUE(hw->PumpUntil([&] { return server.Received("/v2/event").size() >= 2; }));
  server.SetRecordsFailing(true);
  Quilm::Event("lost-once", 1);
  ASSERT_TRUE(hw->PumpUntil([&] { return core->FailedQueue().size() == 1; }));
  const QuilmRequest& failed = core->FailedQueue()[0];
  EXPECT_EQ(failed.tryCount, 1);
  EXPECT_EQ(nlohmann::json::parse(failed.data).at("type"), "lost-once");  // unwrapped to the record

  // tryCount 1 waits more than 2 s; the world's frames move the clock 1/60 s each.
  size_t posted = server.Received("/v2/event").size();
  // 1.5 s is still short of the 2 s, so the request has to stay in the list.
  hw->StepSeconds(1.5f);
  EXPECT_EQ(core->FailedQueue().size(), 1u);
  server.SetRecordsFailing(false);
  // 1.5 s and 0.6 s make 2.1 s, just past the back-off, and the server accepts records again by
  // now.
  hw->StepSeconds(0.6f);
  ASSERT_TRUE(hw->PumpUntil([&] { return server.Received("/v2/event").size() == posted + 1; }));
  EXPECT_EQ(RecordOf(server.Received("/v2/event").back().body).at("type"), "lost-once");
  EXPECT_TRUE(core->FailedQueue().empty());
}

TEST_F(QuilmExchangeTest, FailedListIsCappedAtOneHundred) {
  server.SetOpen(200, OpenAnswer("u1", ConfigJson("t", {}), "h1"));
  server.SetRecordsFailing(true);
  // Frames so short that no back-off passes while the posts fail.
  hw->SetFrameTime(1e-4f);
  // Open is not used here, because the events have to be queued before Init starts the exchange.
  // That puts them ahead of the two start-up records.
  QuilmCore* core = MakeCore();
  for (int i = 0; i < 103; ++i) Quilm::Event("e" + std::to_string(i), i);
  Quilm::Init(false, true);
  // 103 events and two start-up records make 105 failures. The list holds 100, so the warning is
  // due five times.
  ASSERT_TRUE(hw->PumpUntil([&] { return hw->log().Count(LogLevel::Warning, "Failed Queue size -> 100") == 5; }, 30));
  ASSERT_EQ(core->FailedQueue().size(), 100u);
  // The oldest stay, the newest are dropped.
  EXPECT_EQ(nlohmann::json::parse(core->FailedQueue().front().data).at("type"), "e0");
  EXPECT_EQ(nlohmann::json::parse(core->FailedQueue().back().data).at("type"), "e99");
}

TEST_F(QuilmExchangeTest, FailedRequestsSurviveARestartThroughTheQueueFile) {
  server.SetOpen(200, OpenAnswer("u1", ConfigJson("t", {}), "h1"));
  QuilmCore* core = Open();
  // Waits for the start-up records to arrive, so that only the two kept events can fail.
  ASSERT_TRUE(hw->PumpUntil([&] { return server.Received("/v2/event").size() >= 2; }));
  server.SetRecordsFailing(true);
  Quilm::Event("kept-1", 1);
  Quilm::Event("kept-2", 2);
  ASSERT_TRUE(hw->PumpUntil([&] { return core->FailedQueue().size() == 2; }));
  // Losing focus is what makes the client write its failed requests to the queue file.
  engine::Application::SimulateFocus(false);
  hw->Step();
  ASSERT_TRUE(Files::Exists(QuilmCore::kQueueFile));
  auto saved = engine::JsonUtility::FromJson<QueueData>(*Files::ReadText(QuilmCore::kQueueFile));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->queue.size(), 2u);
  // The session and monitoring records posted on the way out fail too, after the file was written.
  ASSERT_TRUE(hw->PumpUntil([&] { return core->FailedQueue().size() == 2; }));

  // The process ends; a new launch reads the file.
  engine::Destroy(core->gameObject());
  hw->Step();
  // The static outlives the destroyed core, so it is reset by hand. NewWorld would reset it too,
  // but its new data folder would lose the queue file this test depends on.
  QuilmCore::IS_REMOTE_CONFIG = 0;
  engine::Application::SimulateFocus(true);
  server.SetRecordsFailing(false);
  QuilmCore* next = MakeCore();
  ASSERT_EQ(next->FailedQueue().size(), 2u);
  // Each request had failed once before the restart, but the count is not carried over, so its
  // retries start afresh.
  EXPECT_EQ(next->FailedQueue()[0].tryCount, 0);
  Quilm::Init(false, true);
  ASSERT_TRUE(hw->PumpUntil([&] {
    auto types = EventTypes();
    return std::count(types.begin(), types.end(), "kept-1") && std::count(types.begin(), types.end(), "kept-2");
  }));
}

TEST_F(QuilmExchangeTest, SecretNeverLeavesTheSignature) {
  server.SetOpen(200, OpenAnswer("u1", ConfigJson("t", {}), "h1"));
  QuilmCore* core = Open();
  server.SetRecordsFailing(true);
  Quilm::Event("e", 1);
  // At least one, because the start-up records were not waited for and may fail as well.
  ASSERT_TRUE(hw->PumpUntil([&] { return core->FailedQueue().size() >= 1; }));
  // The failed request and the focus loss give the queue file and the log something to hold before
  // all three places are searched.
  engine::Application::SimulateFocus(false);
  hw->Step();
  for (auto& r : server.Received()) EXPECT_EQ(r.body.find(kSecret), std::string::npos);
  EXPECT_EQ(Files::ReadText(QuilmCore::kQueueFile).value_or("").find(kSecret), std::string::npos);
  EXPECT_EQ(hw->log().Dump().find(kSecret), std::string::npos);
}

}  // namespace
}  // namespace pruxa::test
