/*
 * Collects log entries through a sink held for the recorder's lifetime and answers queries by
 * scanning them in logged order.
 */
#include "tests/support/LogRecorder.h"

namespace engine::test {

LogRecorder::LogRecorder() {
  // The sink captures this, so the destructor has to remove it.
  sink_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}
LogRecorder::~LogRecorder() { Log::RemoveSink(sink_); }

int LogRecorder::Count(LogLevel level, std::string_view text) const {
  int n = 0;
  for (auto& e : entries_)
    if (e.level == level && e.message.find(text) != std::string::npos) ++n;
  return n;
}

std::string LogRecorder::Dump() const {
  std::string out;
  for (auto& e : entries_) {
    out += e.level == LogLevel::Error ? "E " : e.level == LogLevel::Warning ? "W " : "I ";
    out += e.message;
    out += "\n";
  }
  return out;
}

}  // namespace engine::test
