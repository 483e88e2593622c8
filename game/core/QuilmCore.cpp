/*
 * Collects analytics records, signs them and posts them, keeping unsent ones across a loss of
 * focus. Init() starts OpenRoutine(), which loads the cached state, sends the open request and
 * waits a limited time for its answer; until that ends LateUpdate() holds the queues back. Events,
 * transactions and sessions are stamped by FillBase(), wait as JSON in queue_ and leave through
 * Post(). A failed post comes back through FailedRequest() into failedQueue_ and is tried again
 * after a pause. With no endpoint set, requests go to a local file instead.
 */
#include "game/core/QuilmCore.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/platform/AnalyticsNative.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/storage/Files.h"
#include "game/core/RemoteConfig.h"

namespace pruxa {

using engine::Files;
using engine::JsonUtility;
using engine::Log;

engine::Ref<QuilmCore> QuilmCore::Instance;
// 0 until the open request concludes, then 1 when it succeeded and -1 when it did not.
int QuilmCore::IS_REMOTE_CONFIG = 0;
bool QuilmCore::debug = true;

namespace {
bool g_appendFailed = false;  // the offline file refused a line this session: said once

engine::StaticReset reset([] {
  g_appendFailed = false;
  QuilmCore::Instance = nullptr;
  QuilmCore::IS_REMOTE_CONFIG = 0;
  QuilmCore::debug = true;
});

// A settings file that was never filled in holds these.
constexpr std::string_view kPlaceholderGameId = "QUILM_GAME_ID";
constexpr std::string_view kPlaceholderSecret = "QUILM_GAME_SECRET";

int64_t NowMs() { return engine::Clock::Current().UnixTimeMs(); }

// An id over the limit is dropped whole, not cut, since a shortened id would be a different one.
std::string BoundedUserId(std::string id, std::string_view origin) {
  if (id.size() <= QuilmCore::kMaxUserIdLength) return id;
  Log::Warning("[Quilm] the user id from " + std::string(origin) + " is " + std::to_string(id.size()) +
               " bytes long; it is dropped");
  return {};
}

std::string Secret() { return engine::PlatformSettings::Get(engine::PlatformSettings::kAnalyticsGameSecret); }

// Cuts the file back to its last newline when a killed append left part of a line after it.
void DropTornTail(int fd) {
  const off_t size = ::lseek(fd, 0, SEEK_END);
  char last = '\n';
  if (size <= 0 || ::pread(fd, &last, 1, size - 1) != 1 || last == '\n') return;
  char chunk[4096];
  // Walks back in chunks of up to 4096 bytes: a 5000-byte file is read from 904 to 4999, then from
  // 0 to 903. Cutting at from + i + 1 keeps the newline itself.
  for (off_t end = size; end > 0;) {
    const off_t from = end > static_cast<off_t>(sizeof chunk) ? end - static_cast<off_t>(sizeof chunk) : 0;
    const ssize_t got = ::pread(fd, chunk, static_cast<size_t>(end - from), from);
    if (got <= 0) return;
    for (ssize_t i = got - 1; i >= 0; --i)
      if (chunk[i] == '\n') {
        if (::ftruncate(fd, from + i + 1) != 0) Log::Warning("[Quilm] could not cut a torn line");
        return;
      }
    end = from;
  }
  // No newline in the whole file, so it holds nothing but one torn line.
  if (::ftruncate(fd, 0) != 0) Log::Warning("[Quilm] could not cut a torn line");
}

void AppendLine(const char* file, const std::string& line) {
  std::error_code ec;
  std::filesystem::create_directories(Files::PersistentDataPath(), ec);
  const std::string path = Files::FullPath(file);
  const uintmax_t size = std::filesystem::file_size(path, ec);
  // The extra 1 is the newline. The full file replaces the earlier old one, so at most one older
  // file is kept; for a file that does not exist yet, file_size() sets ec and the rotation is
  // skipped.
  if (!ec && size + line.size() + 1 > QuilmCore::kOfflineFileCap) {
    std::filesystem::rename(path, Files::FullPath(QuilmCore::kOfflineOldFile), ec);
    if (ec) Log::Warning(std::string("[Quilm] could not rotate ") + file + ": " + ec.message());
  }
  // One write of the whole line to a file opened for appending; a kill can still cut a write that spans pages, so
  // a tail without its newline is a line whose event is still queued: it is cut off before the next line goes on.
  const std::string whole = line + '\n';
  // O_RDWR, as DropTornTail() reads through the same descriptor; O_APPEND puts the write at the
  // end that is left after the cut.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd >= 0) DropTornTail(fd);
  const bool ok = fd >= 0 && ::write(fd, whole.data(), whole.size()) == static_cast<ssize_t>(whole.size());
  if (fd >= 0) ::close(fd);
  if (!ok && !g_appendFailed) Log::Warning(std::string("[Quilm] could not append to ") + file + "; later lines that fail are not reported");
  g_appendFailed = g_appendFailed || !ok;
}

template <class Map, class Slot>
void FillSlots(const Map& map, Slot slot) {
  int i = 0;
  for (const auto& [key, value] : map) {
    // A record has four numbered slots for each kind, so further entries are left out.
    if (i >= 4) break;
    slot(i++, key, value);
  }
}
}  // namespace

void QuilmCore::Awake() {
  // The first core stays; a later one removes itself before it registers anything.
  if (Instance && Instance.Get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(*gameObject());
  // Trailing slashes are trimmed below; an endpoint of nothing but slashes becomes empty and so
  // turns on the local file.
  endpoint_ = engine::PlatformSettings::Get(engine::PlatformSettings::kAnalyticsEndpoint);
  while (!endpoint_.empty() && endpoint_.back() == '/') endpoint_.pop_back();
  gameId_ = engine::PlatformSettings::Get(engine::PlatformSettings::kAnalyticsGameId);
  // The callback holds a reference, not `this`, as it can fire after this component is destroyed.
  engine::Ref<QuilmCore> self(this);
  engine::JavaBridge::OnMessage(kFailedCallback, [self](const std::string& json) {
    if (QuilmCore* core = self.Get()) core->FailedRequest(json);
  });
}

void QuilmCore::Start() { LoadQueue(); }

void QuilmCore::OnDestroy() {
  // A duplicate that Awake() removes is not the Instance and must leave it alone.
  if (Instance.Get() == this) Instance = nullptr;
}

void QuilmCore::Info(std::string_view line) const {
  if (debug) Log::Info(std::string("[Quilm] ") + std::string(line));
}

void QuilmCore::Init(bool isOldUser, bool gdprSupported) {
  // Only the first call counts; a second would run another open request.
  if (initStarted_) return;
  initStarted_ = true;
  std::string secret = Secret();
  if (gameId_.empty() || secret.empty() || gameId_ == kPlaceholderGameId || secret == kPlaceholderSecret)
    Log::Error("[Quilm] The analytics game id or game secret is missing or still the placeholder; check the platform settings");
  buildNumber_ = engine::AnalyticsNative::BuildNumber();
  isOldUser_ = isOldUser;
  gdprSupported_ = gdprSupported;
  StartRoutine(OpenRoutine());
}

engine::Routine QuilmCore::OpenRoutine() {
  // The file can only turn the flag on; its absence leaves what the caller said.
  if (Files::Exists(kOldUserFile)) isOldUser_ = true;
  std::string cachedConfig = Files::ReadText(kConfigFile).value_or("");
  userId_ = BoundedUserId(Files::ReadText(kUserIdFile).value_or(""), "the data folder");
  Info("Remote Config From File --> " + cachedConfig);
  // The cached answer supplies the hash for the request and the content for a 204 answer; one that
  // does not parse is deleted so that it is not read again at the next launch.
  if (auto cached = Files::ReadText(kOpenResponseFile); cached && !cached->empty()) {
    auto parsed = JsonUtility::FromJson<OpenResponse>(*cached);
    if (parsed) {
      cachedAnswer_ = *parsed;
    } else {
      Log::Warning("[Quilm] the cached open answer does not parse; it is dropped");
      Files::Delete(kOpenResponseFile);
    }
  }
  openResponse_ = OpenResponse{};
  if (!cachedConfig.empty()) {
    if (RemoteConfig::GetInstance().Init(cachedConfig, "the cached remote configuration")) {
      // Kept in the answer so that a failed exchange still ends with the cached configuration
      // loaded again below.
      openResponse_.remote_config_json = cachedConfig;
    } else {
      // Kept, it would be refused again at every launch (or worse, where a reader trusted it).
      Log::Warning("[Quilm] the cached remote configuration does not load; it is dropped");
      Files::Delete(kConfigFile);
    }
  }
  openRequestWaiting_ = true;
  openRequestSucceded_ = false;
  const double gameStart = engine::Time::TimeAsDouble();
  const double realStart = engine::Time::RealtimeSinceStartup();
  const int64_t clockStart = NowMs();
  RequestOpen();

  // Game time, not real time, limits the wait; an answer or the local-file path clears
  // openRequestWaiting_ earlier.
  while (openRequestWaiting_ && engine::Time::TimeAsDouble() - gameStart < kOpenWaitSeconds)
    co_await engine::Wait::Frame();
  openConcluded_ = true;  // a later answer changes nothing in this launch
  openRequestWaiting_ = false;

  IS_REMOTE_CONFIG = openRequestSucceded_ ? 1 : -1;
  Params timing;
  timing.Set("real_duration", static_cast<double>(NowMs() - clockStart))
      .Set("game_duration", (engine::Time::TimeAsDouble() - gameStart) * 1000.0)
      .Set("real_time_since_startup", (engine::Time::RealtimeSinceStartup() - realStart) * 1000.0)
      .Set("is_using_remote_config", IS_REMOTE_CONFIG)
      .CustomString(JsonUtility::ToJson(openResponse_));
  QueueEvent("open_request", -1, &timing);

  const bool configLoaded =
      !openResponse_.remote_config_json.empty() &&
      RemoteConfig::GetInstance().Init(openResponse_.remote_config_json, "the open answer's remote configuration");
  if (openRequestSucceded_) {
    // A failed exchange leaves the cached id and answer in force, so the next open still sends their hash.
    // A configuration that did not load is not cached, so it cannot fail every later launch.
    if (configLoaded) Files::WriteText(kConfigFile, openResponse_.remote_config_json);
    Files::WriteText(kUserIdFile, openResponse_.user_id);
    Files::WriteText(kOpenResponseFile, JsonUtility::ToJson(openResponse_));
    userId_ = openResponse_.user_id;
  }
  mirrorData_ = openResponse_.mirror_data;
  // The session record was stamped before this configuration was loaded, so its tag is set again.
  currentSession_.user_tag = RemoteConfig::GetInstance().UserTag();

  const std::string& minimum = openResponse_.internal_config.min_app_version;
  const std::string& running = engine::Application::Version();
  if (!minimum.empty() && CompareAppVersions(running, minimum) < 0) {
    QueueEvent("force_update_seen", -1, &Params::New().Set("version_seen", running));
    engine::AnalyticsNative::ShowForceUpdate("Update needed", "Please update your application");
    forcedUpdate_ = true;
    // Posting goes on, so the service learns of the forced update; the game never proceeds.
    sdkIsReady_ = true;
    co_return;
  }
  if (onOpen.Count() == 0) Log::Warning("[Quilm] nobody listens to the open result");
  onOpen.Raise(openResponse_.consent_required);
  sdkIsReady_ = true;
  onRemoteConfigLoaded.Raise();
}

void QuilmCore::RequestOpen() {
  // The device and ad ids come first, since StartSession() and each queued record copy them
  // through FillBase().
  idfv_ = engine::Device::UniqueId();
  idfa_ = engine::AnalyticsNative::FetchAdId();
  Info("Native IDFA -> " + idfa_);
  onInitialized.Raise();
  StartSession();
  QueueEvent("quilm_sdk_versions_info", -1,
             &Params::New().CustomString("{\"sdk_version\":\"" + BaseData().sdk_version + "\",\"build_number\":\"" +
                                         buildNumber_ + "\"}"));

  OpenData open;
  FillBase(open, currentSession_.start_time);
  open.is_old_user = isOldUser_;
  open.gdpr_supported = gdprSupported_;
  if (cachedAnswer_) open.hash = cachedAnswer_->hash;
  // The record travels as a JSON string inside an outer JSON object, next to the session's start
  // time; the signature covers this exact text.
  std::string body = JsonUtility::ToJson(QuilmData{JsonUtility::ToJson(open), currentSession_.start_time});

  if (endpoint_.empty()) {
    // Offline: the request is kept for reading; no answer means the cached configuration stays.
    AppendLine(kOfflineFile, body);
    Info("No analytics endpoint set: the open request was written to analytics.jsonl");
    openRequestWaiting_ = false;
    return;
  }
  engine::HttpRequest request;
  request.method = "POST";
  request.url = Url(kOpenPath);
  request.body = body;
  request.timeoutSeconds = 2 * kOpenWaitSeconds;  // the one web worker is not held up long
  request.headers = {{"Content-Type", "application/json"}, {"Authorization", Sign(body)}, {"GameID", gameId_}};
  engine::Ref<QuilmCore> self(this);
  engine::Http::Send(std::move(request), [self](const engine::HttpResponse& r) {
    if (QuilmCore* core = self.Get())
      core->OnOpenAnswer(r.status, r.body, r.error != engine::HttpError::None);
  });
}

void QuilmCore::OnOpenAnswer(int status, const std::string& body, bool networkError) {
  // The request may run twice as long as OpenRoutine() waits, so an answer can come after the
  // routine has settled on the cached state.
  if (openConcluded_) {
    Info("Late open answer ignored");
    return;
  }
  openRequestWaiting_ = false;
  if (networkError) {
    Log::Warning("[Quilm] Request Error");
    return;
  }
  if (status == 200) {
    auto answer = JsonUtility::FromJson<OpenResponse>(body);
    if (!answer) {
      Log::Warning("[Quilm] Request Error: the open answer does not parse");
      return;
    }
    openResponse_ = *answer;
    // The bounded id replaces the received one before anything is stored, so an over-long id
    // reaches neither the file nor later records.
    openResponse_.user_id = BoundedUserId(std::move(openResponse_.user_id), "the open answer");
    openRequestSucceded_ = true;
  } else if (status == 204) {
    // Nothing changed since the cached answer; without one there is nothing to reuse.
    if (!cachedAnswer_) {
      Log::Warning("[Quilm] Request Error: answer 204 without a cached open answer");
      return;
    }
    openResponse_ = *cachedAnswer_;
    openRequestSucceded_ = true;
    QueueEvent("hashed_open_response", -1, nullptr);
  } else {
    Log::Warning("[Quilm] Request Error: status " + std::to_string(status));
  }
}

void QuilmCore::StartSession() {
  // Emptied so that FillBase() reads the device model and system version anew; both are then
  // reused until the next session.
  deviceModel_.clear();
  currentSession_ = SessionData{};
  currentSession_.start_time = NowMs();
  // The start time serves as the id. OnApplicationFocus() puts the earlier real id back after a
  // short absence.
  realSessionId_ = currentSession_.start_time;
  FillBase(currentSession_, currentSession_.start_time);
}

// Stamps the fields that all records share. Each call takes the next order number, also for a
// session record that is stamped again later. User id, tag and consent are those of this moment,
// not of the posting.
void QuilmCore::FillBase(BaseData& data, int64_t sessionId) {
  data.idfa = idfa_;
  data.idfv = idfv_;
  data.bundle = engine::Application::Identifier();
  data.lang = QuilmLanguageCode(engine::Application::SystemLanguage());
  data.app_version = engine::Application::Version();
  data.build_number = buildNumber_;
  if (deviceModel_.empty()) {
    deviceModel_ = engine::Device::Model();
    osVersion_ = engine::Device::OperatingSystem();
  }
  data.os_version = osVersion_;
  data.device_model = deviceModel_;
  data.user_tag = RemoteConfig::GetInstance().UserTag();
  data.create_date = NowMs();
  data.session_id = sessionId;
  data.real_session_id = realSessionId_;
  data.real_time_since_start_up = static_cast<float>(engine::Time::RealtimeSinceStartup());
  data.timezone_offset = engine::Clock::Current().UtcOffset().ToString();
  data.user_id = userId_;
  data.consent_status = consentStatus_;
  data.order = eventOrder_++;
  data.mirror_data = mirrorData_;
}

// The parameters are spread over numbered fields by the order of their map: the first int becomes
// key_int1 and value_int1, the second key_int2 and value_int2. The record is turned into JSON
// here, so an event queued before the open answer keeps the user id known at that time.
void QuilmCore::QueueEvent(std::string_view type, int level, const Params* parameters) {
  EventData e;
  FillBase(e, currentSession_.start_time);
  e.type = std::string(type);
  e.level = level;
  if (parameters) {
    std::string* stringSlots[4][2] = {{&e.key_string1, &e.value_string1}, {&e.key_string2, &e.value_string2},
                                      {&e.key_string3, &e.value_string3}, {&e.key_string4, &e.value_string4}};
    FillSlots(parameters->StringVals(), [&](int i, const std::string& k, const std::string& v) {
      *stringSlots[i][0] = k;
      *stringSlots[i][1] = v;
    });
    std::pair<std::string*, int*> intSlots[4] = {
        {&e.key_int1, &e.value_int1}, {&e.key_int2, &e.value_int2}, {&e.key_int3, &e.value_int3}, {&e.key_int4, &e.value_int4}};
    FillSlots(parameters->IntVals(), [&](int i, const std::string& k, int v) {
      *intSlots[i].first = k;
      *intSlots[i].second = v;
    });
    std::pair<std::string*, double*> doubleSlots[4] = {{&e.key_double1, &e.value_double1},
                                                        {&e.key_double2, &e.value_double2},
                                                        {&e.key_double3, &e.value_double3},
                                                        {&e.key_double4, &e.value_double4}};
    FillSlots(parameters->DoubleVals(), [&](int i, const std::string& k, double v) {
      *doubleSlots[i].first = k;
      *doubleSlots[i].second = v;
    });
    e.custom_data = parameters->CustomData();
  }
  AddToQueue({Url(kEventPath), JsonUtility::ToJson(e), 0, 0});
}

void QuilmCore::QueueTransaction(std::string_view type, int level, int64_t amount, int64_t finalAmount,
                                 std::string_view source) {
  TransactionData t;
  FillBase(t, currentSession_.start_time);
  t.type = std::string(type);
  t.amount = amount;
  t.final_amount = finalAmount;
  t.source = std::string(source);
  t.level = level;
  AddToQueue({Url(kTransactionPath), JsonUtility::ToJson(t), 0, 0});
}

void QuilmCore::SetCurrentLevel(int level) { levelLog_.push_back(level); }

void QuilmCore::AddToQueue(QuilmRequest request) { queue_.push_back(std::move(request)); }

void QuilmCore::FailedRequest(const std::string& json) {
  auto parsed = JsonUtility::FromJson<QuilmRequest>(json);
  if (!parsed) {
    Log::Warning("[Quilm] a failed request that does not parse was dropped");
    return;
  }
  QuilmRequest request = *parsed;
  request.lastTryTS = NowMs();
  // Post() wrapped the record for sending; the inner record is taken out again, or the next try
  // would wrap it twice.
  if (auto body = JsonUtility::FromJson<QuilmData>(request.data)) request.data = body->data;
  if (static_cast<int>(failedQueue_.size()) >= MAX_FAILED_COUNT) {
    Log::Warning("[Quilm] Failed Queue size -> " + std::to_string(failedQueue_.size()));
    return;
  }
  failedQueue_.push_back(std::move(request));
}

// The wait doubles with each try and starts over after six: tryCount 1 waits 2 s, 5 waits 32 s, 6
// waits 1 s again. The double remainder brings a negative count into 0 to 5, so -1 becomes 5 and
// the shift stays valid.
bool QuilmCore::BackOffPassed(const QuilmRequest& request, int64_t nowMs) {
  const int64_t wait = (int64_t{1} << (((request.tryCount % 6) + 6) % 6)) * 1000;
  // The last try may come from the saved queue file, so it is compared without taking a difference that could overflow.
  if (nowMs < std::numeric_limits<int64_t>::min() + wait) return false;
  return request.lastTryTS < nowMs - wait;
}

// `force` passes over the readiness flags but not the back-off, so on focus loss some failed
// requests can stay for SaveQueue().
void QuilmCore::ProcessQueues(bool force) {
  if (!force && (!processQueues_ || !sdkIsReady_)) return;
  const int64_t now = NowMs();
  // Runs from the back, so that erasing an entry does not move those still to be visited.
  for (size_t i = failedQueue_.size(); i-- > 0;) {
    if (!BackOffPassed(failedQueue_[i], now)) continue;
    // Taken out before posting: a failure report for this request adds it again.
    QuilmRequest request = std::move(failedQueue_[i]);
    failedQueue_.erase(failedQueue_.begin() + static_cast<std::ptrdiff_t>(i));
    Post(request);
  }
  while (!queue_.empty()) {
    QuilmRequest request = std::move(queue_.front());
    queue_.pop_front();
    Post(request);
  }
}

void QuilmCore::LateUpdate() { ProcessQueues(false); }

void QuilmCore::Post(QuilmRequest& request) {
  const int64_t now = NowMs();
  int64_t since = 0;
  // The distance to a very low saved time can exceed the range; only the log line uses the result.
  if (__builtin_sub_overflow(now, request.lastTryTS, &since))  // a saved time far off: shown as the furthest
    since = request.lastTryTS < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  Info("Post try " + std::to_string(request.tryCount) + " after " + std::to_string(since) + " ms " + request.url +
       " " + request.data);
  request.tryCount += 1;
  request.lastTryTS = now;
  // Wrapped at each try with the session of that moment; the same string is signed and delivered,
  // as the signature has to match the bytes sent.
  std::string body = JsonUtility::ToJson(QuilmData{request.data, currentSession_.start_time});
  Deliver(request.url, body, Sign(body), request.tryCount);
}

void QuilmCore::Deliver(const std::string& url, const std::string& body, const std::string& signature,
                        int tryCount) {
  if (endpoint_.empty()) {
    AppendLine(kOfflineFile, body);
    return;
  }
  engine::AnalyticsNative::Post(url, body, gameId_, signature, tryCount);
}

std::string QuilmCore::Sign(std::string_view body) {
  return engine::Crypto::Hex(engine::Crypto::HmacSha256(Secret(), body), true);
}

void QuilmCore::OnApplicationFocus(bool focused) {
  if (!focused) {
    focusLostFrameDuration_ = engine::Time::UnscaledDeltaTime();
    Info("Focus Lost");
    processQueues_ = false;
    const int64_t sessionStart = currentSession_.start_time;
    FillBase(currentSession_, sessionStart);
    currentSession_.start_time = sessionStart;
    currentSession_.end_time = NowMs();
    AddToQueue({Url(kSessionPath), JsonUtility::ToJson(currentSession_), 0, 0});
    MonitoringData monitoring;
    FillBase(monitoring, sessionStart);
    // Moves the list out and leaves an empty one, so a started level is reported once.
    monitoring.currentLevelLog = std::exchange(levelLog_, {});
    monitoring.systemMemory = engine::Device::SystemMemoryMb();
    AddToQueue({Url(kMonitoringPath), JsonUtility::ToJson(monitoring), 0, 0});
    // Sends what it can first, and SaveQueue() then writes the rest; the other order would leave
    // nothing to send, as SaveQueue() empties both queues.
    ProcessQueues(true);
    SaveQueue();
    return;
  }
  // The first frame after the return spans the absence, so its duration less that of the frame at
  // the loss is the time away: 45.5 less 0.5 gives 45, and with a focus interval of 30 a new real
  // session begins.
  const float away = engine::Time::UnscaledDeltaTime() - focusLostFrameDuration_;
  const int64_t previousReal = realSessionId_;
  StartSession();
  if (away > openResponse_.internal_config.focus_interval) {
    eventOrder_ = 0;
  } else {
    // A short absence: StartSession() set both places to the new id, so both get the earlier one
    // back. start_time stays new.
    realSessionId_ = previousReal;
    currentSession_.real_session_id = previousReal;
  }
  Info("Focus Gained");
  LoadQueue();
  processQueues_ = true;
}

void QuilmCore::SaveQueue() {
  // Unsent requests join the failed ones, since the file holds a single list; no limit applies
  // here, as LoadQueue() cuts the list.
  for (auto& request : queue_) failedQueue_.push_back(std::move(request));
  queue_.clear();
  std::string json = JsonUtility::ToJson(QueueData{failedQueue_});
  Info("QUEUE -> " + json);
  Files::WriteText(kQueueFile, json);
  failedQueue_.clear();
  // Lets the next LoadQueue() read the file back, as memory no longer holds the list.
  queueFileLoaded_ = false;
}

void QuilmCore::LoadQueue() {
  // A second read of the same file would queue its requests twice, for example when Start() has
  // loaded it and focus comes afterwards.
  if (queueFileLoaded_) return;
  queueFileLoaded_ = true;
  auto text = Files::ReadText(kQueueFile);
  if (!text || text->empty()) return;
  auto saved = JsonUtility::FromJson<QueueData>(*text);
  if (!saved) {
    Log::Warning("[Quilm] the saved request queue does not parse; it is ignored");
    return;
  }
  Info("QUEUE <- " + *text);
  // Posts that failed while the list was on disk are kept after the saved ones.
  std::vector<QuilmRequest> rebuilt = std::move(saved->queue);
  // With a count of 0, a loaded request waits only 1 s from its last try, however often it failed
  // before.
  for (auto& request : rebuilt) request.tryCount = 0;
  for (auto& request : failedQueue_)
    if (static_cast<int>(rebuilt.size()) < MAX_FAILED_COUNT) rebuilt.push_back(std::move(request));
  if (static_cast<int>(rebuilt.size()) > MAX_FAILED_COUNT) rebuilt.resize(MAX_FAILED_COUNT);
  failedQueue_ = std::move(rebuilt);
}

}  // namespace pruxa
