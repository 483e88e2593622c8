/*
 * Runs the test analytics service on a local port with its own thread. The constructor registers
 * the handlers, binds, and returns once the server is listening, so Base can be used straight
 * away. Handlers run on server threads while tests script answers and read requests from theirs,
 * so the shared state is guarded by one mutex.
 */
#include "tests/game/analytics/AnalyticsServer.h"

#include <chrono>
#include <stdexcept>

#include "engine/platform/Crypto.h"

namespace pruxa::test {

AnalyticsServer::AnalyticsServer(std::string secret) : secret_(std::move(secret)) {
  // Records every request, including wrongly signed ones, and returns whether the signature
  // matched. It takes the mutex itself, so handlers must call it before they lock.
  auto record = [this](const httplib::Request& req) {
    ServedRequest r{req.path, req.body, req.get_header_value("Authorization"), req.get_header_value("GameID"),
                    req.get_header_value("Content-Type")};
    // The signature covers the raw body, so any re-encoding on the way would break it.
    r.signatureOk = r.authorization == engine::Crypto::Hex(engine::Crypto::HmacSha256(secret_, req.body), true);
    std::lock_guard lock(mutex_);
    received_.push_back(r);
    return r.signatureOk;
  };
  server_.Post("/v2/open", [this, record](const httplib::Request& req, httplib::Response& res) {
    if (!record(req)) {
      res.status = 401;
      return;
    }
    std::unique_lock lock(mutex_);
    int status = openStatus_;
    if (status == kStall) {
      // Waiting releases the mutex, so Release and SetOpen can still get in. The body is read
      // afterwards, and a timeout also answers 200.
      released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_ || stopping_; });
      status = 200;
    }
    res.status = status;
    if (status == 200) res.set_content(openBody_, "application/json");
  });
  server_.Post(R"(/v2/(event|transaction|session|monitoring))",
               [this, record](const httplib::Request& req, httplib::Response& res) {
                 bool signed_ = record(req);
                 std::lock_guard lock(mutex_);
                 res.status = !signed_ ? 401 : recordsFailing_ ? 500 : 200;
               });
  // Binding happens before the thread starts, so the port is known and a failure is thrown to the
  // test.
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("analytics server could not bind");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

AnalyticsServer::~AnalyticsServer() {
  {
    std::lock_guard lock(mutex_);
    // Stalled answers are woken before the server stops; otherwise the join could wait up to 10 s
    // for them.
    stopping_ = true;
  }
  released_.notify_all();
  server_.stop();
  if (thread_.joinable()) thread_.join();
}

std::string AnalyticsServer::Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

void AnalyticsServer::SetOpen(int status, std::string body) {
  std::lock_guard lock(mutex_);
  openStatus_ = status;
  // An earlier Release must not let the next stall through.
  release_ = false;
  openBody_ = std::move(body);
}

void AnalyticsServer::SetRecordsFailing(bool failing) {
  std::lock_guard lock(mutex_);
  recordsFailing_ = failing;
}

void AnalyticsServer::Release() {
  {
    std::lock_guard lock(mutex_);
    release_ = true;
  }
  released_.notify_all();
}

std::vector<ServedRequest> AnalyticsServer::Received() {
  std::lock_guard lock(mutex_);
  // Returns a copy, so callers can walk it while new requests arrive.
  return received_;
}

std::vector<ServedRequest> AnalyticsServer::Received(const std::string& path) {
  std::vector<ServedRequest> out;
  for (auto& r : Received())
    if (r.path == path) out.push_back(r);
  return out;
}

}  // namespace pruxa::test
