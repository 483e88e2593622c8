/*
 * Performs queued requests one at a time on a worker thread that the first Send starts. Send adds
 * a job under the mutex and wakes the worker; Run takes the oldest, performs it with the mutex
 * released and calls its callback on the worker. The destructor raises stopping_ to end the loop
 * and abort_ to cut a transfer short, then joins before the members go away.
 */
#include "engine/platform/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {
namespace {
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Called for each chunk received, so the body builds up. Returning less than the full size would
// make libcurl fail the transfer.
size_t Collect(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// A nonzero result makes libcurl abort the transfer.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}
}  // namespace

CurlTransport::CurlTransport() { GlobalInit(); }

CurlTransport::~CurlTransport() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  abort_ = true;
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void CurlTransport::Send(HttpRequest request, std::function<void(HttpResponse)> done) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  jobs_.push_back({std::move(request), std::move(done)});
  if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  wake_.notify_one();
}

void CurlTransport::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      // The condition is checked before sleeping, so a wake-up sent while the worker was busy is
      // not lost.
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    HttpResponse response = Perform(job.request);
    // An aborted transfer comes back as a Network error; leaving here keeps it from the callback.
    if (abort_) return;
    job.done(std::move(response));
  }
}

HttpResponse CurlTransport::Perform(const HttpRequest& request) {
  HttpResponse response;
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = HttpError::Network;
    return response;
  }
  double timeout = request.timeoutSeconds > 0 ? request.timeoutSeconds : 30.0;
  // libcurl reads 0 ms as no limit, so tiny values are raised: 0.0004 s truncates to 0 and becomes
  // 1.
  long timeoutMs = std::max(1L, static_cast<long>(timeout * 1000.0));
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for timeouts, which do not suit a multi-threaded process.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 10000L));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort_);
  if (request.method == "POST") {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying, so the request must outlive the transfer. The
    // explicit size lets the body hold zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  } else if (request.method != "GET") {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (!request.body.empty()) {
      // Setting a body selects POST inside libcurl; the custom method above still replaces the
      // name sent.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
  }
  curl_slist* headers = nullptr;
  for (auto& [name, value] : request.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
  headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip for larger bodies
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

  CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
  } else {
    response.error = code == CURLE_OPERATION_TIMEDOUT ? HttpError::Timeout : HttpError::Network;
    // Drops a partly received body, so a failure carries no data and status 0.
    response.body.clear();
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return response;
}

}  // namespace engine
