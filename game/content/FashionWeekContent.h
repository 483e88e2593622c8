#pragma once

namespace pruxa {

struct FashionWeekPaths {
  static constexpr const char* kOffer = "UI/FashionWeekOffer";
  static constexpr const char* kFail = "UI/FashionWeekFail";
};

// Registers the fashion-week offer and fail screens' templates (layout and look at 1080x1920). Safe to call again.
void RegisterFashionWeekContent();

}  // namespace pruxa
