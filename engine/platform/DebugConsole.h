#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug console's registry: labelled actions and named int variables, each registered under an owner
// token (an address used only as a key), so an owner going away removes its entries. The overlay that
// draws it reads Labels, the variables and LogLines.
class DebugConsole {
 public:
  using Owner = const void*;

  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  static void RegisterAction(std::string label, std::function<void()> action, Owner owner);
  // Creates the variable at `defaultValue` unless it exists; `onChange` gets every later value.
  static int RegisterInt(std::string name, int defaultValue, std::function<void(int)> onChange, Owner owner);
  static void UnregisterAll(Owner owner);

  // Runs the first action with that label; false when there is none. An exception is logged.
  static bool Invoke(std::string_view label);
  static bool SetInt(std::string_view name, int value);  // false for an unknown variable
  static int GetInt(std::string_view name, int fallback = 0);
  static std::vector<std::string> Labels();
  static std::vector<std::string> IntNames();
  // The latest log lines while enabled (oldest first), for the overlay.
  static std::vector<std::string> LogLines();

  static void Reset();
};

}  // namespace engine
