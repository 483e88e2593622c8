#pragma once
#include <chrono>
#include <cstdint>

namespace pruxa {

// Seconds since 1970-01-01 00:00. A reading is taken as it stands: local readings round-trip as local.
class DateTimeHelper {
 public:
  using DateTime = std::chrono::system_clock::time_point;
  static int64_t ToTimestamp(DateTime date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
  }
  static DateTime ToDateTime(int64_t seconds) { return DateTime(std::chrono::seconds(seconds)); }
};

}  // namespace pruxa
