#pragma once
#include <string_view>
#include <vector>

namespace pruxa {

// When a prompt popup is due, from a remote "levels;period" text: always at the listed level numbers, and at
// every multiple of the period (-1: every level; 0: the listed levels only); never twice at one level number.
struct PopupSchedule {
  static constexpr std::string_view kDefaultData = "1;10";
  static constexpr int kDefaultFrequency = 10;

  std::vector<int> PopupLevels;
  int PopupFrequency = kDefaultFrequency;
  int LastLevelShown = 0;

  // No ';' takes the default whole; a blank part takes its default; parts after the second are ignored.
  void Parse(std::string_view data);
  // The comma pieces that parse as integers, in order.
  void SetPopupLevels(std::string_view levelData);
  void SetFrequency(std::string_view freq);
  bool IsDue(int levelNumber, bool isCustomEventLevel) const;
};

}  // namespace pruxa
