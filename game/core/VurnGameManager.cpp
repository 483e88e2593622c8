/*
 * Stores the level number in the preferences and raises the static level events.
 */
#include "game/core/VurnGameManager.h"

#include "engine/storage/PlayerPrefs.h"

namespace pruxa {

void VurnGameManager::SaveLevel(int targetLevel) {
  // Goes straight to PlayerPrefs, so VurnPrefAdapter's prefix is not applied.
  engine::PlayerPrefs::SetInt(LevelSaveString, targetLevel);
  engine::PlayerPrefs::Save();
}

void VurnGameManager::LevelStart() { OnLevelStart.Raise(); }
void VurnGameManager::LevelFail() { OnLevelFail.Raise(); }
void VurnGameManager::LevelComplete() { OnLevelComplete.Raise(); }

}  // namespace pruxa
