/*
 * Defines the plain data records exchanged with the analytics service and kept in its queue, each
 * paired with a macro that lists its fields for JSON. The event, transaction, session, open and
 * monitoring records extend one common head, while the request, queue, post body and answer types
 * stand alone. The structs hold values only, so filling and sending them is the work of their
 * users.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/JsonUtility.h"

namespace pruxa {

// The analytics service's wire records. Field names and order are the wire format.

struct MirrorData {
  std::string key;
  std::string value;
};
ENGINE_JSON(MirrorData, key, value)

// The head of every record.
struct BaseData {
  // Within this struct only platform and sdk_version start with a value of their own; the other
  // members start empty or at zero and have to be filled for each record.
  std::string platform = "android";
  std::string idfa;
  std::string idfv;
  std::string bundle;
  std::string lang;
  std::string app_version;
  std::string build_number;
  std::string os_version;
  std::string sdk_version = "v1.10.1";
  std::string ad_sdk_version;
  std::string device_model;
  std::string user_tag;
  int64_t create_date = 0;
  int64_t session_id = 0;
  int64_t real_session_id = 0;
  float real_time_since_start_up = 0;
  std::string timezone_offset;
  std::string user_id;
  std::string consent_status;
  int order = 0;
  std::vector<MirrorData> mirror_data;
  std::string attribution_device_id;
};
// A new member has to be added here as well as in the struct, at the position it should take on
// the wire.
ENGINE_JSON(BaseData, platform, idfa, idfv, bundle, lang, app_version, build_number, os_version, sdk_version,
            ad_sdk_version, device_model, user_tag, create_date, session_id, real_session_id,
            real_time_since_start_up, timezone_offset, user_id, consent_status, order, mirror_data,
            attribution_device_id)

struct EventData : BaseData {
  std::string type;
  int level = 0;
  // The slots are numbered members, not arrays, so a record holds at most four texts, four
  // integers and four doubles. A value of 0 alone does not tell an unused slot from a real zero;
  // the key beside it does.
  std::string key_string1, value_string1, key_string2, value_string2, key_string3, value_string3, key_string4,
      value_string4;
  std::string key_int1;
  int value_int1 = 0;
  std::string key_int2;
  int value_int2 = 0;
  std::string key_int3;
  int value_int3 = 0;
  std::string key_int4;
  int value_int4 = 0;
  std::string key_double1;
  double value_double1 = 0;
  std::string key_double2;
  double value_double2 = 0;
  std::string key_double3;
  double value_double3 = 0;
  std::string key_double4;
  double value_double4 = 0;
  std::string custom_data;
};
ENGINE_JSON_DERIVED(EventData, BaseData, type, level, key_string1, value_string1, key_string2, value_string2,
                    key_string3, value_string3, key_string4, value_string4, key_int1, value_int1, key_int2,
                    value_int2, key_int3, value_int3, key_int4, value_int4, key_double1, value_double1,
                    key_double2, value_double2, key_double3, value_double3, key_double4, value_double4,
                    custom_data)

struct TransactionData : BaseData {
  std::string type;
  // Amounts are 64-bit, unlike the int slots of EventData.
  int64_t amount = 0;
  int64_t final_amount = 0;
  std::string source;
  int level = 0;
};
ENGINE_JSON_DERIVED(TransactionData, BaseData, type, amount, final_amount, source, level)

struct SessionData : BaseData {
  int64_t start_time = 0;
  int64_t end_time = 0;
};
ENGINE_JSON_DERIVED(SessionData, BaseData, start_time, end_time)

struct OpenData : BaseData {
  bool is_old_user = false;
  bool gdpr_supported = false;
  std::string hash;
};
ENGINE_JSON_DERIVED(OpenData, BaseData, is_old_user, gdpr_supported, hash)

struct MonitoringData : BaseData {
  // These names are camel case while the head uses underscores; renaming them for consistency
  // would change the wire format.
  std::vector<double> fpsLogs;
  std::vector<int> currentLevelLog;
  int systemMemory = 0;
};
ENGINE_JSON_DERIVED(MonitoringData, BaseData, fpsLogs, currentLevelLog, systemMemory)

struct QuilmRequest {
  std::string url;
  std::string data;
  // Drives the back-off together with lastTryTS: the wait is 2^(tryCount mod 6) seconds, so 3
  // tries give 8 seconds, 5 give 32, and 6 start again at 1.
  int tryCount = 0;
  int64_t lastTryTS = 0;
};
ENGINE_JSON(QuilmRequest, url, data, tryCount, lastTryTS)

struct QueueData {
  // Wrapped in a struct so that the JSON has an object at its top, with the list under "queue".
  std::vector<QuilmRequest> queue;
};
ENGINE_JSON(QueueData, queue)

// The body of every post.
struct QuilmData {
  // Held as text, so JSON placed here is escaped as a string inside the body, not nested as an
  // object.
  std::string data;
  int64_t current_session_id = 0;
};
ENGINE_JSON(QuilmData, data, current_session_id)

struct InternalConfig {
  std::string min_app_version;
  double focus_interval = 300;
};
ENGINE_JSON(InternalConfig, min_app_version, focus_interval)

struct OpenResponse {
  std::string user_id;
  bool consent_required = false;
  // Also text, not a nested object: a configuration document in it needs a second parse of its
  // own.
  std::string remote_config_json;
  InternalConfig internal_config;
  std::vector<MirrorData> mirror_data;
  std::string hash;
};
ENGINE_JSON(OpenResponse, user_id, consent_required, remote_config_json, internal_config, mirror_data, hash)

// Two-letter upper-case code of a language name; "EN" for any language without one.
std::string QuilmLanguageCode(const std::string& language);

// Dot-separated versions compared part by part as integers; a missing or non-integer part counts as 0.
int CompareAppVersions(const std::string& a, const std::string& b);

}  // namespace pruxa
