/*
 * Lets a test check what was logged: entries gather from construction on, and each count is worked
 * out afresh from them.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine::test {

// Records every log line while alive.
class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();
  // The sink points at this object; a copy would remove the same sink again.
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  // Lines of that level containing `text`.
  int Count(LogLevel level, std::string_view text = {}) const;
  bool Has(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
  // Empty text is found in every message, so the whole level counts.
  int Errors() const { return Count(LogLevel::Error); }
  int Warnings() const { return Count(LogLevel::Warning); }
  void Clear() { entries_.clear(); }
  std::string Dump() const;

 private:
  std::vector<LogEntry> entries_;
  int sink_;
};

}  // namespace engine::test
