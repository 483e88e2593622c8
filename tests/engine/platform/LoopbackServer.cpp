/*
 * Runs a small HTTP server for tests on its own thread. The constructor registers the routes,
 * binds a port and waits for the server to run; the destructor releases stalled answers, stops the
 * server and joins the thread. Handlers run on server threads while tests read the list of
 * received requests, so mutex_ guards that list and the stopping flag.
 */
#include "tests/engine/platform/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace engine::test {

LoopbackServer::LoopbackServer() {
  // Handlers call this before filling in the answer, so once a client has its response the request
  // is already listed.
  auto record = [this](const httplib::Request& req) {
    std::lock_guard lock(mutex_);
    received_.push_back({req.method, req.path, req.body, req.get_header_value("Content-Type"),
                         req.get_header_value("Authorization"), req.get_header_value("GameID")});
  };
  auto ok = [record](const httplib::Request& req, httplib::Response& res) {
    record(req);
    res.set_content("hello", "text/plain");
  };
  server_.Get("/ok", ok);
  server_.Post("/ok", ok);
  server_.Post("/empty", [record](const httplib::Request& req, httplib::Response& res) {
    record(req);
    res.status = 204;
  });
  server_.Post("/fail", [record](const httplib::Request& req, httplib::Response& res) {
    record(req);
    res.status = 500;
    res.set_content("broken", "text/plain");
  });
  server_.Post("/stall", [this, record](const httplib::Request& req, httplib::Response& res) {
    record(req);
    // Taken only after record has given up the same mutex, which is not recursive. The wait
    // releases it again, so Received and the other handlers keep working during a stall.
    std::unique_lock lock(mutex_);
    release_.wait_for(lock, std::chrono::seconds(5), [this] { return stopping_; });
    res.set_content("late", "text/plain");
  });
  // Binding happens before the thread starts, so port_ is final by the time Url can be called.
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("loopback server could not bind");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so that a handler cannot check the flag, miss the notification and then
    // sleep. Waking it before stop and join spares the destructor the rest of the 5 seconds.
    stopping_ = true;
  }
  release_.notify_all();
  server_.stop();
  if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<ReceivedRequest> LoopbackServer::Received() {
  std::lock_guard lock(mutex_);
  // Returns a copy made under the lock, so the caller can read it while requests keep arriving.
  return received_;
}

int LoopbackServer::ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port, which getsockname then reads back. Closing the
  // socket leaves that port without a listener.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    throw std::runtime_error("no free port");
  }
  close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace engine::test
