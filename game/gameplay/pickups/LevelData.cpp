/*
 * Logs the two kinds of trouble LevelData::Read finds, unreadable text and values of the wrong
 * kind; the fallback values come from Read itself.
 */
#include "game/gameplay/pickups/LevelData.h"

#include "engine/core/Log.h"

namespace pruxa {

void LevelData::ReportUnreadable(std::string_view owner, std::string_view data, const std::string& why) {
  engine::Log::Error("Level data of " + std::string(owner) + " is unreadable (" + why + "); defaults are used: " +
                     std::string(data));
}

void LevelData::ReportWrongKinds(std::string_view owner, std::string_view data, const std::vector<std::string>& keys) {
  std::string list;
  // The separator goes before each key but the first, so keys "a" and "b" give "a, b".
  for (const std::string& k : keys) list += (list.empty() ? "" : ", ") + k;
  engine::Log::Error("Level data of " + std::string(owner) + " has values of the wrong kind (" + list +
                     "); they read as missing: " + std::string(data));
}

}  // namespace pruxa
