#pragma once
#include <functional>
#include <string>

namespace engine {

// The system clipboard: memory headless; the window installs its own backend.
class Clipboard {
 public:
  static void Set(std::string text);
  static std::string Get();
  // Both empty restores the memory clipboard.
  static void SetBackend(std::function<void(const std::string&)> set, std::function<std::string()> get);
  static void Reset();
};

}  // namespace engine
