#pragma once
#include <string>
#include <vector>

namespace engine {

// Stand-in for the publisher SDK's feature calls: customer support (a scripted permission and text), the
// game-paused notice and sharing. Calls are recorded by their SDK method names.
class PublisherFeatures {
 public:
  static bool IsCustomerSupportAllowed();
  static std::string GetCustomerSupportText();
  static void ShowCustomerSupporDialog();
  static void OnGamePaused();
  static void ShareTextAndPicture(const std::string& desc, const std::string& imageAbsolutePath);

  static void SetCustomerSupport(bool allowed, std::string text);
  static const std::vector<std::string>& Calls();
  // What the last share carried.
  static const std::string& LastShare();
  static void Reset();
};

}  // namespace engine
