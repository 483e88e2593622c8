#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpError { None, Network, Timeout };

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeoutSeconds = 30;
};

struct HttpResponse {
  int status = 0;  // as received; 0 when nothing was received
  std::string body;
  HttpError error = HttpError::None;
  bool Succeeded() const { return error == HttpError::None && status >= 200 && status < 300; }
};

// Performs requests somewhere off the main thread. `done` is called once per request, from any thread.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual void Send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

// Web requests for the game: FIFO on one worker, each callback on the main thread at a dispatcher drain.
class Http {
 public:
  static void Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone);
  // nullptr restores the libcurl transport. The replaced one drops its queue and aborts its request in flight.
  static void SetTransport(std::unique_ptr<HttpTransport> transport);
};

}  // namespace engine
