#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };
enum class LogFilter { All, WarningsAndErrors, ErrorsOnly };

struct LogEntry {
  LogLevel level;
  std::string message;
  std::string context;  // name of the object or component that logged, may be empty
};

// The game's log. Messages are passed through untouched: the game's own strings carry their tags.
class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Info(std::string_view message, std::string_view context = {});
  static void Warning(std::string_view message, std::string_view context = {});
  static void Error(std::string_view message, std::string_view context = {});
  static void Exception(const std::exception& e, std::string_view context = {});
  static void Write(LogLevel level, std::string_view message, std::string_view context = {});

  static void SetFilter(LogFilter filter);
  static LogFilter Filter();

  // Sinks other than stderr (data-folder file, console buffer, test recorder). Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Tests silence stderr so expected errors do not clutter the output.
  static void SetStderrEnabled(bool enabled);
};

}  // namespace engine
