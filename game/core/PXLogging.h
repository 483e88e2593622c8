#pragma once
#include <exception>
#include <string_view>

namespace pruxa {

// The error logger that also files a crash report when the crash reporter runs.
class PXLogging {
 public:
  static constexpr const char* kTag = "[PXLogging] ";

  // `stack` is empty for an exception that was never thrown.
  static void LogErr(std::string_view message, const std::exception& ex, std::string_view stack = {});
  static void LogErr(std::string_view message);
  static void LogErr(const std::exception& ex);
};

}  // namespace pruxa
