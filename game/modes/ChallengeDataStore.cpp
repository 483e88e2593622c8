/*
 * Turns the remote challenge price text into an ordered cost-to-reward table. Parsing is all or
 * nothing: one bad pair discards the pairs already read and the built-in table is returned, so
 * callers get no half-read table.
 */
#include "game/modes/ChallengeDataStore.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Culture.h"
#include "game/core/RemoteConfigUtility.h"

namespace pruxa {

namespace {

std::string_view Trim(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// The pieces of `text` between `separator`s.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  size_t start = 0;
  // Empty pieces are kept and the tail is added after the loop, so the result has at least one
  // piece, even for empty text.
  for (size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1)
    out.push_back(text.substr(start, end - start));
  out.push_back(text.substr(start));
  return out;
}

}  // namespace

ChallengeDataStore::CostRewardTable ChallengeDataStore::BuiltInTable() {
  CostRewardTable table;
  // Both values double together, giving seven pairs from 10 for 25 up to 640 for 1600.
  for (int cost = 10, reward = 25; cost <= 640; cost *= 2, reward *= 2) table.Set(cost, reward);
  return table;
}

ChallengeDataStore::CostRewardTable ChallengeDataStore::InitializeChallengeCostAndRewarded() {
  return Parse(RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::CHALLENGE_COSTS_REWARDS, "", true));
}

ChallengeDataStore::CostRewardTable ChallengeDataStore::Parse(std::string_view text) {
  engine::Log::Info("Challenge Costs And Rewards " + std::string(text));
  if (text == "-1") {
    engine::Log::Warning("No rewarded levels will be shown.");
    return BuiltInTable();
  }
  if (text.empty()) return BuiltInTable();
  CostRewardTable table;
  for (std::string_view part : Split(text, ';')) {
    // Blank pieces are skipped, so a closing separator as in "10,25;" does no harm.
    if (Trim(part).empty()) continue;
    const std::vector<std::string_view> fields = Split(part, ',');
    std::optional<int> cost = engine::Culture::ParseInt(Trim(fields[0]));
    // A pair needs exactly two fields: "10" and "10,25,3" both leave the reward unset and fail
    // below.
    std::optional<int> reward = fields.size() == 2 ? engine::Culture::ParseInt(Trim(fields[1])) : std::nullopt;
    if (!cost || !reward || table.Contains(*cost)) {
      engine::Log::Error("Remote Challenge Cost And Reward Parsing Failed Using Default: bad pair '" +
                         std::string(part) + "'");
      return BuiltInTable();
    }
    table.Set(*cost, *reward);
  }
  // Text made of separators and blanks alone, such as " ; ", gets here without an error but with
  // no pairs.
  if (table.Size() == 0) {
    engine::Log::Warning("Remote Challenge Cost And Reward Parsing Failed Using Default");
    return BuiltInTable();
  }
  engine::Log::Info("Remote Challenge Cost And Reward Processed Successfully");
  return table;
}

}  // namespace pruxa
