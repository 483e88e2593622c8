#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/platform/Http.h"

namespace engine {

// libcurl on one worker thread, requests in FIFO order. Only http and https are spoken; redirects are not
// followed, so callers see status codes as received. Destruction abandons queued requests and aborts the
// one in flight without calling their callbacks.
class CurlTransport final : public HttpTransport {
 public:
  CurlTransport();
  ~CurlTransport() override;
  void Send(HttpRequest request, std::function<void(HttpResponse)> done) override;

 private:
  struct Job {
    HttpRequest request;
    std::function<void(HttpResponse)> done;
  };
  void Run();
  HttpResponse Perform(const HttpRequest& request);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::atomic<bool> abort_{false};  // read by libcurl's progress callback on the worker
  std::thread worker_;
};

}  // namespace engine
