/*
 * Exercises HTTP requests end to end against a loopback server, and with a fake transport that
 * needs no network. Send starts a request whose answer is queued in the dispatcher; stepping the
 * headless world drains that queue and runs the callback, which appends to results. Tests
 * therefore step or pump before reading results. The last test follows failed analytics posts back
 * to the game through JavaBridge.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/platform/AnalyticsNative.h"
#include "engine/platform/Http.h"
#include "engine/platform/JavaBridge.h"
#include "tests/engine/platform/LoopbackServer.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace engine::test {
namespace {

// Keeps the thread the callback ran on next to its response, so a test can prove that delivery
// happened on the main thread.
struct Result {
  HttpResponse response;
  std::thread::id thread;
};

class HttpTest : public PlatformTest {
 protected:
  void Send(std::string path, double timeout = 5, std::string method = "POST") {
    HttpRequest request;
    request.method = std::move(method);
    // A path that starts with "http" is taken as a full URL; anything else, such as "/ok", is put
    // behind the loopback server's address.
    request.url = path.rfind("http", 0) == 0 ? path : server.Url(path);
    request.body = "{\"n\":1}";
    request.headers = {{"Content-Type", "application/json"}};
    request.timeoutSeconds = timeout;
    // The callback captures this, so it writes to the fixture's results whenever the dispatcher is
    // drained.
    Http::Send(std::move(request), [this](const HttpResponse& r) { results.push_back({r, std::this_thread::get_id()}); });
  }
  LoopbackServer server;
  std::vector<Result> results;
};

TEST_F(HttpTest, LoopbackAnswersReachTheMainThreadInOrder) {
  // Nothing listens on this port, so the connection is refused and the outcome is a network error
  // without any HTTP answer.
  std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/ok";
  Send("/ok");
  Send("/empty");
  Send("/fail");
  Send(closed);
  // The server would hold this answer for up to 5 seconds, so the 0.3 second limit expires first.
  Send("/stall", 0.3);
  // Answers wait in the dispatcher; nothing runs before a drain.
  ASSERT_TRUE(hw->PumpUntil([&] { return results.size() == 5; }));
  auto main = std::this_thread::get_id();
  for (auto& r : results) EXPECT_EQ(r.thread, main);

  // The indexes below follow the order of the Send calls above.
  EXPECT_EQ(results[0].response.status, 200);
  EXPECT_EQ(results[0].response.body, "hello");
  EXPECT_TRUE(results[0].response.Succeeded());
  EXPECT_EQ(results[1].response.status, 204);
  EXPECT_EQ(results[1].response.body, "");
  EXPECT_EQ(results[2].response.status, 500);
  // A 500 is still a complete exchange: error stays None, and only Succeeded turns the status into
  // a failure.
  EXPECT_EQ(results[2].response.error, HttpError::None);
  EXPECT_FALSE(results[2].response.Succeeded());
  EXPECT_EQ(results[3].response.error, HttpError::Network);
  EXPECT_EQ(results[4].response.error, HttpError::Timeout);
  EXPECT_FALSE(results[4].response.Succeeded());

  auto received = server.Received();
  // The first three handlers record a request before answering it, so those entries exist by now.
  // The request to the closed port never reaches this server.
  ASSERT_GE(received.size(), 3u);
  EXPECT_EQ(received[0].method, "POST");
  EXPECT_EQ(received[0].body, "{\"n\":1}");
  EXPECT_EQ(received[0].contentType, "application/json");
}

TEST_F(HttpTest, CallbackWaitsForTheDrain) {
  Send("/ok");
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Watches the queue without stepping, so the answer can arrive while its callback stays pending.
  // The deadline keeps a lost answer from hanging the test.
  while (Dispatcher::Pending() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(Dispatcher::Pending(), 1u);
  EXPECT_TRUE(results.empty());
  hw->Step();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].response.status, 200);
}

TEST_F(HttpTest, RefusedRequestsReportNetworkWithoutSending) {
  HttpRequest injected;
  injected.method = "POST";
  injected.url = server.Url("/ok");
  // A line break inside a header value would start another header line on the wire, so the request
  // is refused before anything is sent.
  injected.headers = {{"GameID", "id\r\nX-Evil: 1"}};
  Http::Send(injected, [this](const HttpResponse& r) { results.push_back({r, {}}); });
  // A default request has no URL. It is refused in the same way, and its callback still runs.
  Http::Send(HttpRequest{}, [this](const HttpResponse& r) { results.push_back({r, {}}); });
  hw->Step();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].response.error, HttpError::Network);
  EXPECT_EQ(results[1].response.error, HttpError::Network);
  hw->ExpectLog(LogLevel::Error, "line break");
  EXPECT_TRUE(server.Received().empty());
}

TEST_F(HttpTest, ReplacingTheTransportAbandonsARequestInFlight) {
  // A limit of 30 seconds outlasts the server's own 5 second hold, so the request's timeout cannot
  // be what ends it.
  Send("/stall", 30);
  // The stall handler records the request before it blocks, so a non-empty list means the exchange
  // is really under way.
  ASSERT_TRUE(hw->PumpUntil([&] { return !server.Received().empty(); }));
  // The worker is inside the stalled exchange; replacing the transport must abort it, not wait it out.
  Http::SetTransport(nullptr);
  hw->Step(3);
  // An abandoned request is dropped silently: its callback gets neither an answer nor an error.
  EXPECT_TRUE(results.empty());
  Send("/ok");  // a fresh transport serves the next request
  ASSERT_TRUE(hw->PumpUntil([&] { return results.size() == 1; }));
  EXPECT_EQ(results[0].response.status, 200);
}

// A transport that answers at once, on the calling thread, and twice (the second must be ignored).
struct EagerTransport final : HttpTransport {
  void Send(HttpRequest request, std::function<void(HttpResponse)> done) override {
    seen.push_back(request.url);
    done({201, "made", HttpError::None});
    done({500, "again", HttpError::None});
  }
  std::vector<std::string> seen;
};

TEST_F(HttpTest, FakeTransportStillDeliversAtTheNextDrainOnce) {
  auto fake = std::make_unique<EagerTransport>();
  // Moving the unique_ptr passes on ownership but leaves the object in place, so this pointer
  // stays valid as long as the transport is installed.
  auto* seen = &fake->seen;
  Http::SetTransport(std::move(fake));
  Send("http://example.invalid/x");
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(*seen, std::vector<std::string>{"http://example.invalid/x"});
  // The second step gives a wrongly queued second answer the chance to show up.
  hw->Step(2);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].response.status, 201);
}

TEST_F(HttpTest, FailedAnalyticsPostReturnsTheRequest) {
  std::vector<std::string> failed;
  JavaBridge::OnMessage("FailedRequest", [&](const std::string& json) { failed.push_back(json); });
  const std::string body = R"({"data":"{\"type\":\"level_completed\"}","current_session_id":17})";
  // The last argument is the try count. It comes back unchanged in the failure message, so 3 is
  // returned as 3.
  AnalyticsNative::Post(server.Url("/fail"), body, "game-7", "ABC123", 3);
  AnalyticsNative::Post(server.Url("/ok"), body, "game-7", "DEF456", 1);
  AnalyticsNative::Post("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/v2/event", body,
                        "game-7", "0", 2);
  // Two posts fail, but two others reach the server: /fail is in both groups, while the closed
  // port counts only as a failure.
  ASSERT_TRUE(hw->PumpUntil([&] { return failed.size() == 2 && server.Received().size() == 2; }));
  hw->Step(3);
  ASSERT_EQ(failed.size(), 2u);  // the 200 answer sends nothing back

  auto first = nlohmann::json::parse(failed[0]);
  EXPECT_EQ(first["url"], server.Url("/fail"));
  // The body travels back as one JSON string, not as a nested object, so it can be compared with
  // the original text exactly.
  EXPECT_EQ(first["data"], body);
  EXPECT_EQ(first["tryCount"], 3);
  EXPECT_EQ(nlohmann::json::parse(failed[1])["tryCount"], 2);

  auto received = server.Received();
  EXPECT_EQ(received[0].path, "/fail");
  EXPECT_EQ(received[0].body, body);
  EXPECT_EQ(received[0].contentType, "application/json");
  EXPECT_EQ(received[0].authorization, "ABC123");
  EXPECT_EQ(received[0].gameId, "game-7");
}

}  // namespace
}  // namespace engine::test
