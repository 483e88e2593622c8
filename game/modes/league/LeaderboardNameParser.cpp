/*
 * Reads the opponents' names from remote config, or from the packed asset when that text is empty,
 * and splits them into one shared list.
 */
#include "game/modes/league/LeaderboardNameParser.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "game/core/RemoteConfigUtility.h"

namespace pruxa {

std::vector<std::string> LeaderboardNameParser::Split(const std::string& text) {
  std::vector<std::string> names;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    // The text "a,,b" gives a, an empty name and b. An empty text still gives one piece, so the
    // result has at least one entry.
    names.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return names;
}

const std::vector<std::string>& LeaderboardNameParser::GetNameList() {
  std::string text =
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::LEAGUE_LEADERBOARD_NAMES, "", true);
  if (text.empty())
    if (const auto* packed = engine::Resources::Load<engine::TextAsset>(PATH)) text = packed->Text();
  // Refilled on each call, so do not hold references to single names across calls.
  NameList = Split(text);
  return NameList;
}

}  // namespace pruxa
