/*
 * Loads the player's profile once in Awake and afterwards serves it from memory. SetData replaces
 * the memory copy and writes it to the preference in the same call, so the two agree.
 */
#include "game/services/PlayerInfoManager.h"

#include "engine/storage/JsonUtility.h"
#include "game/core/PXLogging.h"
#include "game/core/SceneSingleton.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

void PlayerInfoManager::Awake() {
  if (!ClaimInstance(this, Instance)) return;
  LoadData();
}

void PlayerInfoManager::LoadData() {
  const std::string json = VurnPrefAdapter::GetString(PlayerInfoPref, "");
  // Reset first, so a failed parse leaves no fields of an earlier profile behind. The empty
  // profile has Id 0, whereas a saved one carries PlayerId, -1.
  playerInfo_ = PlayerInfoSerializable();
  if (!json.empty()) {
    auto record = engine::JsonUtility::FromJson<PlayerInfoSerializable>(json);
    if (record)
      playerInfo_ = *record;
    else
      PXLogging::LogErr("The saved player profile does not parse; an empty profile is used: " + record.error().message);
  }
  VurnPrefAdapter::Save();
}

void PlayerInfoManager::SetData(const std::string& playerName, const std::string& countryCode) {
  // The whole profile is replaced; callers supply only the name and country, never the id.
  playerInfo_ = PlayerInfoSerializable{PlayerId, playerName, countryCode};
  VurnPrefAdapter::SetString(PlayerInfoPref, engine::JsonUtility::ToJson(playerInfo_));
  VurnPrefAdapter::Save();
}

}  // namespace pruxa
