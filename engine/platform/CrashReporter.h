#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct CrashReporterConfig {
  std::string name;      // the client's name in reports
  std::string endpoint;  // where a real service would take reports; unused by the stand-in
};

struct CrashReport {
  std::string client;
  std::string message;
  std::string stack;
  std::vector<std::pair<std::string, std::string>> attributes;
};

// Stand-in for the crash-reporting client: every report is recorded and appended, one JSON object a line,
// to "crash-reports.log" in the data folder.
class CrashReporter {
 public:
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  static std::unique_ptr<CrashReporter> Create(CrashReporterConfig config, Attributes attributes);
  void SendReport(std::string_view message, std::string_view stack);
  const CrashReporterConfig& Config() const { return config_; }
  const Attributes& GetAttributes() const { return attributes_; }

  static constexpr const char* kLogFile = "crash-reports.log";
  static const std::vector<CrashReport>& Sent();  // by every client, in order
  static void Reset();

 private:
  CrashReporter(CrashReporterConfig config, Attributes attributes)
      : config_(std::move(config)), attributes_(std::move(attributes)) {}
  CrashReporterConfig config_;
  Attributes attributes_;
};

}  // namespace engine
