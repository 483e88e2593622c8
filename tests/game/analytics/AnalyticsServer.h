#pragma once
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pruxa::test {

struct ServedRequest {
  std::string path, body, authorization, gameId, contentType;
  bool signatureOk = false;
};

// The analytics service on 127.0.0.1: checks every request's signature (401 when it is wrong), answers the
// open exchange as scripted and the record endpoints with 200 or, while failing, 500.
class AnalyticsServer {
 public:
  static constexpr int kStall = -1;  // the open answer waits until Release (at most 10 s)

  explicit AnalyticsServer(std::string secret);
  ~AnalyticsServer();

  std::string Base() const;
  void SetOpen(int status, std::string body = {});
  void SetRecordsFailing(bool failing);
  void Release();  // lets a stalled open answer go
  std::vector<ServedRequest> Received();
  std::vector<ServedRequest> Received(const std::string& path);

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  bool stopping_ = false;
  int openStatus_ = 200;
  std::string openBody_;
  bool recordsFailing_ = false;
  std::string secret_;
  std::vector<ServedRequest> received_;
};

}  // namespace pruxa::test
