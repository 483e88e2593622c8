/*
 * Turns a message and stack into a report carrying the client's name and attributes, appends it to
 * the log file, then keeps it in a process-wide list shared by the clients. A failed write costs a
 * warning, and the report is still listed.
 */
#include "engine/platform/CrashReporter.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {
std::vector<CrashReport> g_sent;
StaticReset reset([] { CrashReporter::Reset(); });

// Appended rather than rewritten: earlier reports stay even if this write is cut short.
bool Append(const std::string& text) {
  std::error_code ec;
  // The folder may not exist yet. The error code keeps a failure here from throwing; it shows up
  // below as a stream that did not open.
  std::filesystem::create_directories(Files::PersistentDataPath(), ec);
  std::ofstream out(Files::FullPath(CrashReporter::kLogFile), std::ios::binary | std::ios::app);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Flushed before the state is read, so a buffered write error still reaches the result.
  out.flush();
  return static_cast<bool>(out);
}
}  // namespace

std::unique_ptr<CrashReporter> CrashReporter::Create(CrashReporterConfig config, Attributes attributes) {
  return std::unique_ptr<CrashReporter>(new CrashReporter(std::move(config), std::move(attributes)));
}

void CrashReporter::SendReport(std::string_view message, std::string_view stack) {
  CrashReport report{config_.name, std::string(message), std::string(stack), attributes_};
  nlohmann::json line = {{"time", Clock::Current().UtcNow().ToString("yyyy-MM-dd HH:mm:ss.fff")},
                         {"client", report.client},
                         {"message", report.message},
                         {"stack", report.stack},
                         {"attributes", nlohmann::json::object()}};
  // With a duplicate key the last value wins here, while the recorded report keeps both pairs.
  for (auto& [key, value] : attributes_) line["attributes"][key] = value;
  // Invalid UTF-8 in a message is replaced rather than thrown while a crash is being reported.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (!Append(text)) Log::Warning("CrashReporter: could not write crash-reports.log");
  g_sent.push_back(std::move(report));
}

const std::vector<CrashReport>& CrashReporter::Sent() { return g_sent; }
void CrashReporter::Reset() { g_sent.clear(); }

}  // namespace engine
