#pragma once
// The packaged library was built with these; its classes' layout depends on them.
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

struct ReceivedRequest {
  std::string method, path, body, contentType, authorization, gameId;
};

// An HTTP server on 127.0.0.1 at a free port: /ok answers 200 "hello", /empty 204, /fail 500, /stall holds
// the answer until the server stops (at most 5 s). Records what it received.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  std::string Url(const std::string& path) const;
  std::vector<ReceivedRequest> Received();
  // A port on which nothing listens.
  static int ClosedPort();

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable release_;
  bool stopping_ = false;
  std::vector<ReceivedRequest> received_;
};

}  // namespace engine::test
