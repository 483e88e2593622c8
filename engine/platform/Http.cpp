/*
 * Checks a request, hands it to the current transport and posts the answer to the dispatcher,
 * whichever thread it came from. Refused requests are answered by the same route, so callers need
 * no separate error path. The libcurl transport is created by the first Send that finds none.
 */
#include "engine/platform/Http.h"

#include <atomic>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/CurlTransport.h"

namespace engine {
namespace {
std::unique_ptr<HttpTransport> g_transport;
StaticReset reset([] { g_transport.reset(); });

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

void Deliver(std::function<void(const HttpResponse&)> onDone, HttpResponse response) {
  Dispatcher::Post([onDone = std::move(onDone), response = std::move(response)] {
    if (onDone) onDone(response);
  });
}
}  // namespace

void Http::Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
  bool unsafe = HasLineBreak(request.method) || HasLineBreak(request.url);
  for (auto& [name, value] : request.headers) unsafe = unsafe || HasLineBreak(name) || HasLineBreak(value);
  // An empty address is answered with status 0 and a Network error, without a log line.
  if (request.url.empty() || unsafe) {
    // A line break in a header would let a value add headers of its own.
    if (unsafe) Log::Error("Http: refused a request with a line break in its method, address or headers");
    Deliver(std::move(onDone), HttpResponse{0, {}, HttpError::Network});
    return;
  }
  if (!g_transport) g_transport = std::make_unique<CurlTransport>();
  // Copies of the callback share this flag, so a transport that answers twice, even from two
  // threads, delivers once.
  auto once = std::make_shared<std::atomic<bool>>(false);
  g_transport->Send(std::move(request), [onDone = std::move(onDone), once](HttpResponse response) mutable {
    if (once->exchange(true)) return;
    Deliver(std::move(onDone), std::move(response));
  });
}

void Http::SetTransport(std::unique_ptr<HttpTransport> transport) { g_transport = std::move(transport); }

}  // namespace engine
