/*
 * Reads the popup timing text and answers whether a level number is due. The caller sets
 * LastLevelShown; IsDue only compares against it.
 */
#include "game/services/PopupSchedule.h"

#include <algorithm>
#include <string>

#include "engine/text/Culture.h"
#include "engine/text/Str.h"

namespace pruxa {

void PopupSchedule::Parse(std::string_view data) {
  // Text without a separator is replaced before the split, so the second part can be read below.
  // For example, "3,7;" gives levels 3 and 7 with period 10, and ";5" gives level 1 with period 5.
  if (data.find(';') == std::string_view::npos) data = kDefaultData;
  const std::vector<std::string> parts = engine::Str::Split(data, ';');
  SetPopupLevels(engine::Str::IsNullOrWhiteSpace(parts[0]) ? std::string_view("1") : std::string_view(parts[0]));
  SetFrequency(engine::Str::IsNullOrWhiteSpace(parts[1]) ? std::string_view("10") : std::string_view(parts[1]));
}

void PopupSchedule::SetPopupLevels(std::string_view levelData) {
  PopupLevels.clear();
  for (const std::string& piece : engine::Str::Split(levelData, ','))
    if (auto level = engine::Culture::ParseInt(piece)) PopupLevels.push_back(*level);
}

void PopupSchedule::SetFrequency(std::string_view freq) {
  PopupFrequency = engine::Culture::ParseInt(freq).value_or(kDefaultFrequency);
}

bool PopupSchedule::IsDue(int levelNumber, bool isCustomEventLevel) const {
  if (levelNumber == LastLevelShown || isCustomEventLevel) return false;
  // A period of 0 has no multiples: only the listed levels remain.
  if (PopupFrequency != 0 && levelNumber % PopupFrequency == 0) return true;
  // With the default "1;10", level 1 is due through this list and levels 10 and 20 through the
  // period, while 5 is not due.
  return std::find(PopupLevels.begin(), PopupLevels.end(), levelNumber) != PopupLevels.end();
}

}  // namespace pruxa
