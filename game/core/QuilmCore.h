#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Params.h"
#include "game/core/QuilmRecords.h"

namespace pruxa {

// The publisher's analytics client: the open exchange that brings the remote configuration and the user
// id, the records events and transactions become, and the queue that posts, retries and keeps them.
// One instance, surviving scene loads. With no endpoint set, every post is appended to analytics.jsonl in
// the data folder and counts as delivered.
class QuilmCore : public engine::Component {
  ENGINE_TYPE(QuilmCore)
 public:
  static constexpr int MAX_FAILED_COUNT = 100;
  static constexpr double kOpenWaitSeconds = 5.0;
  static constexpr const char* kQueueFile = "QUILM_DATA_QUEUE_";
  static constexpr const char* kConfigFile = "QUILM_REMOTE_CONFIG_DATA";
  static constexpr const char* kUserIdFile = "USER_DB_ID";
  static constexpr const char* kOpenResponseFile = "CACHED_OPEN_RESPONSE";
  static constexpr const char* kOldUserFile = "quilm.json";
  static constexpr const char* kOfflineFile = "analytics.jsonl";
  // The offline file is rotated into this one when it passes kOfflineFileCap, so two caps at most stay on disk.
  static constexpr const char* kOfflineOldFile = "analytics.1.jsonl";
  static constexpr uintmax_t kOfflineFileCap = 4u << 20;
  // Every line carries the user id: a longer one (a damaged cache, a hostile answer) is dropped.
  static constexpr size_t kMaxUserIdLength = 128;
  static constexpr const char* kOpenPath = "/v2/open";
  static constexpr const char* kEventPath = "/v2/event";
  static constexpr const char* kTransactionPath = "/v2/transaction";
  static constexpr const char* kSessionPath = "/v2/session";
  static constexpr const char* kMonitoringPath = "/v2/monitoring";
  static constexpr const char* kFailedCallback = "FailedRequest";

  static engine::Ref<QuilmCore> Instance;
  // 0 until the open exchange concludes; then 1 when it succeeded, -1 when not.
  static int IS_REMOTE_CONFIG;
  static bool debug;  // writes the client's informational lines
  static inline engine::StaticEvent<> onInitialized;
  static inline engine::StaticEvent<bool> onOpen;  // consent required
  static inline engine::StaticEvent<> onRemoteConfigLoaded;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

  // Starts the open exchange; a second call while one runs or after it ended is ignored.
  void Init(bool isOldUser, bool gdprSupported);

  void QueueEvent(std::string_view type, int level, const Params* parameters);
  void QueueTransaction(std::string_view type, int level, int64_t amount, int64_t finalAmount, std::string_view source);
  void SetCurrentLevel(int level);
  void AddToQueue(QuilmRequest request);
  // A post that failed, as the native library hands it back.
  void FailedRequest(const std::string& json);
  // Posts what is due: failed requests past their back-off, then the whole queue.
  void ProcessQueues(bool force);

  // HMAC-SHA256 of the body keyed with the game secret, as 64 upper-case hex digits.
  static std::string Sign(std::string_view body);
  // now - lastTryTS must exceed 2^(tryCount mod 6) seconds.
  static bool BackOffPassed(const QuilmRequest& request, int64_t nowMs);

  const std::string& UserId() const { return userId_; }
  const std::string& Idfa() const { return idfa_; }
  bool IsReady() const { return sdkIsReady_; }
  bool ForcedUpdate() const { return forcedUpdate_; }
  const std::deque<QuilmRequest>& Queue() const { return queue_; }
  const std::vector<QuilmRequest>& FailedQueue() const { return failedQueue_; }
  const SessionData& CurrentSession() const { return currentSession_; }
  int64_t RealSessionId() const { return realSessionId_; }

 private:
  engine::Routine OpenRoutine();
  void RequestOpen();
  void OnOpenAnswer(int status, const std::string& body, bool networkError);
  void StartSession();
  void FillBase(BaseData& data, int64_t sessionId);
  void Post(QuilmRequest& request);
  void Deliver(const std::string& url, const std::string& body, const std::string& signature, int tryCount);
  std::string Url(const char* path) const { return endpoint_ + path; }
  void SaveQueue();
  void LoadQueue();
  void Info(std::string_view line) const;

  std::deque<QuilmRequest> queue_;
  std::vector<QuilmRequest> failedQueue_;
  bool processQueues_ = true;
  bool sdkIsReady_ = false;
  bool initStarted_ = false;
  bool openRequestWaiting_ = false, openRequestSucceded_ = false, openConcluded_ = false;
  bool forcedUpdate_ = false;
  bool isOldUser_ = false, gdprSupported_ = false;
  SessionData currentSession_;
  int64_t realSessionId_ = 0;
  std::string idfa_, idfv_, buildNumber_, userId_, consentStatus_;
  std::vector<MirrorData> mirrorData_;
  int eventOrder_ = 0;
  OpenResponse openResponse_;
  std::optional<OpenResponse> cachedAnswer_;
  std::vector<int> levelLog_;
  float focusLostFrameDuration_ = 0;
  bool queueFileLoaded_ = false;  // the in-memory list already holds the file's requests
  std::string endpoint_, gameId_;
  std::string deviceModel_, osVersion_;  // read once a session: the host reads them from files
};

}  // namespace pruxa
