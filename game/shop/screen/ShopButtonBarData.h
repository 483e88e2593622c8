#pragma once
#include <string>

namespace pruxa {

// What the bar under the grid offers for the page on screen; made anew at every bar set-up.
struct ShopButtonBarData {
  bool IsSpecial = false;
  bool IsRewarded = false;
  bool IsMax = false;
  bool IsPet = false;
  bool IsOtherOne = false;  // the OTHER kind's panels: kept in the record, never chosen
  bool IsOtherTwo = false;
  std::string BuyButtonText = "UNLOCK RANDOM";
  int BuyButtonCost = 0;
  int WatchAdButtonCost = 0;
};

}  // namespace pruxa
