#pragma once
#include <string_view>

namespace pruxa {

// The claimed flag of each pack opened through ads, saved under the pack's own id.
class IAPPrefManager {
 public:
  static bool IsItemClaimed(std::string_view packId);
  // Written and flushed at once: a claim is a purchase.
  static void SaveItemPrefOnSuccess(std::string_view packId);
};

}  // namespace pruxa
