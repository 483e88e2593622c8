#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Statics.h"

namespace pruxa {

class FashionWeekProgress;

// The campaign's bonus fashion-week level.
class DSFashionWeekController {
 public:
  static bool IsDirectSalesBonusLevel(std::string_view cityName);
  static bool IsDsButtonAvailable();
  // The fashion-week record paired with the running campaign; none until the campaign's levels are set.
  static FashionWeekProgress* GetFashionWeekProgress() { return campaignRecord_.get(); }
  static void SetFashionWeekProgress(std::shared_ptr<FashionWeekProgress> record) { campaignRecord_ = std::move(record); }
  // A campaign runs and its bonus level was not offered yet.
  static bool IsDsOfferAvailable();
  // Marks the bonus level offered, for good.
  static void DisableOffer();
  // Removes the bonus button for good.
  static void DisableButton();

 private:
  static inline std::shared_ptr<FashionWeekProgress> campaignRecord_;
  static inline engine::StaticReset reset_{[] { campaignRecord_.reset(); }};
};

}  // namespace pruxa
