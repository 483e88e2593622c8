#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/Params.h"

namespace pruxa {

// The game's door to the analytics client. Without a client core in the scene a call is logged and dropped;
// nothing is ever reported back to the caller.
class Quilm {
 public:
  static constexpr std::string_view kSupportEmailSetting = "support_email";

  static void Init(bool isOldUser, bool gdprSupported);
  static void Event(std::string_view type, int level, const Params* parameters = nullptr);
  static void LevelStarted(int level, const Params* parameters);
  static void LevelCompleted(int level, const Params* parameters);
  static void LevelFailed(int level, const Params* parameters);
  static void Transaction(std::string_view type, int level, int64_t amount, int64_t finalAmount, std::string_view source);
  // A new support mail with the user's ids under the body, in the platform's mail program.
  static void ShowSupportView(std::string_view subject, std::string_view body);
  static std::string SupportLink(std::string_view subject, std::string_view body);
};

}  // namespace pruxa
