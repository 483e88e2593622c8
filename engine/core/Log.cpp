/*
 * Filters log lines and passes them on to stderr and the registered sinks. One mutex guards the
 * filter, the stderr switch and the sink list; Write takes a snapshot of them under the lock and
 * does its output after releasing it. The setters take the same lock, so a change does not affect
 * a Write that already has its snapshot.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/Statics.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  LogFilter filter = LogFilter::All;
  bool stderrEnabled = true;
  int nextId = 1;
  std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
  static LogState state;
  return state;
}

// The game narrows the filter at start; the next run or test begins seeing every line again.
StaticReset resetFilter([] { Log::SetFilter(LogFilter::All); });

bool Passes(LogFilter filter, LogLevel level) {
  switch (filter) {
    case LogFilter::All: return true;
    case LogFilter::WarningsAndErrors: return level != LogLevel::Info;
    case LogFilter::ErrorsOnly: return level == LogLevel::Error;
  }
  return true;
}

}  // namespace

void Log::Info(std::string_view m, std::string_view c) { Write(LogLevel::Info, m, c); }
void Log::Warning(std::string_view m, std::string_view c) { Write(LogLevel::Warning, m, c); }
void Log::Error(std::string_view m, std::string_view c) { Write(LogLevel::Error, m, c); }
void Log::Exception(const std::exception& e, std::string_view c) { Write(LogLevel::Error, e.what(), c); }

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
  LogState& s = State();
  std::vector<Sink> sinks;
  bool toStderr;
  {
    std::lock_guard lock(s.mutex);
    if (!Passes(s.filter, level)) return;
    toStderr = s.stderrEnabled;
    // Copied so that the sinks run without the lock: the mutex is not recursive, and a sink that
    // logs or calls RemoveSink would otherwise deadlock. A sink removed meanwhile can still
    // receive this entry.
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
  }
  // Built only after the filter, so suppressed lines cost no string copies.
  LogEntry entry{level, std::string(message), std::string(context)};
  if (toStderr) {
    const char* tag = level == LogLevel::Error ? "E" : level == LogLevel::Warning ? "W" : "I";
    if (context.empty())
      std::fprintf(stderr, "%s %s\n", tag, entry.message.c_str());
    else
      std::fprintf(stderr, "%s %s (%s)\n", tag, entry.message.c_str(), entry.context.c_str());
  }
  for (auto& sink : sinks) sink(entry);
}

void Log::SetFilter(LogFilter filter) {
  std::lock_guard lock(State().mutex);
  State().filter = filter;
}

LogFilter Log::Filter() {
  std::lock_guard lock(State().mutex);
  return State().filter;
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  // Ids count up and are not reused after removal, so a late RemoveSink does not hit a newer sink.
  int id = State().nextId++;
  State().sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(State().mutex);
  auto& v = State().sinks;
  std::erase_if(v, [id](auto& p) { return p.first == id; });
}

void Log::SetStderrEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().stderrEnabled = enabled;
}

}  // namespace engine
