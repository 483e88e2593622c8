#pragma once

namespace pruxa {

struct LeagueScreenPaths {
  static constexpr const char* kLeague = "UI/FashionLeague";
  static constexpr const char* kEventEnd = "UI/FashionLeagueEventEnd";
  static constexpr const char* kReminder = "UI/FashionLeagueReminder";
  static constexpr const char* kInfo = "UI/FashionLeagueInfo";
};

// The league screen, the event end, the reminder and the information pop-up.
void RegisterLeagueScreensContent();

}  // namespace pruxa
