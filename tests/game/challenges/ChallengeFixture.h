/*
 * Builds the remote config and the authored list that challenge tests start from. Settings become
 * two parallel arrays in one JSON document, so a key and its value must share a position, and the
 * document goes to the RemoteConfig singleton, which tests clear afterwards.
 */
#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/modes/ChallengeManager.h"

namespace pruxa::test {

// Stores remote values under the versioned form of their keys.
inline void StoreVersionedRemote(const std::vector<std::pair<RemoteKey, std::string>>& settings) {
  nlohmann::json doc = {{"tag", "special"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (const auto& [key, value] : settings) {
    doc["data"]["keys"].push_back(RemoteConfigUtility::GetInstance().GetQuilmKey(key, true));
    doc["data"]["values"].push_back(value);
  }
  RemoteConfig::GetInstance().Init(doc.dump());
}

// `count` authored challenges named "C1".."C<count>".
inline CustomEventListSo Challenges(int count) {
  CustomEventListSo list;
  for (int i = 1; i <= count; ++i) {
    auto so = std::make_shared<CustomEventSo>();
    // Names count from 1 while list positions count from 0, so position 4 holds "C5".
    so->Name = "C" + std::to_string(i);
    so->Photo = "Sprites/Challenges/" + std::to_string(i);
    so->LevelData.lName = "challenge" + std::to_string(i);
    list.List.push_back(so);
  }
  return list;
}

}  // namespace pruxa::test
