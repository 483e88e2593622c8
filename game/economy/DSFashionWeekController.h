#pragma once
#include <string_view>

namespace pruxa {

class FashionWeekProgress;

// The campaign's bonus fashion-week level.
class DSFashionWeekController {
 public:
  static bool IsDirectSalesBonusLevel(std::string_view cityName);
  static bool IsDsButtonAvailable();
  // The fashion-week record paired with the running campaign; none until campaign levels exist.
  static FashionWeekProgress* GetFashionWeekProgress() { return nullptr; }
  // Removes the bonus button for good.
  static void DisableButton();
};

}  // namespace pruxa
