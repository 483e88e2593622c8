#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens links with the desktop's handler. Only http, https and mailto links of printable ASCII without
// shell metacharacters are accepted; the link goes to the launcher as one argument, never through a shell.
class Url {
 public:
  using Launcher = std::function<bool(const std::string& link)>;

  // False (and an error logged) when the link is refused or the launcher fails.
  static bool Open(std::string_view link);
  static bool IsAcceptable(std::string_view link);
  static const std::vector<std::string>& Opened();  // links handed to the launcher
  // nullptr restores the default: xdg-open started with posix_spawn.
  static void SetLauncher(Launcher launcher);
  // Starts `program` with `link` as its only argument, without a shell; the child is reaped in the background.
  static bool Spawn(const std::string& program, const std::string& link);
  static void Reset();
};

}  // namespace engine
