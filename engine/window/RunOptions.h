#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The program's command line.
struct RunOptions {
  bool headless = false;
  std::optional<int64_t> frames;
  std::optional<double> seconds;
  std::string input;       // JSON Lines of pointer events to replay
  std::string record;      // where to write the pointer events of this run
  std::string screenshot;  // PNG written once the run's time reaches screenshotAt (window only)
  double screenshotAt = 0;
  std::string dataDir;
  std::string remoteConfig;  // a remote-configuration document applied over the built-in defaults
  bool help = false;
};

// Null with `error` set for an unknown option, a missing or malformed value, or a combination that cannot run.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string* error);
std::string RunUsage();

}  // namespace engine
