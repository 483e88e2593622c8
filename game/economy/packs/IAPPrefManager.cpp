/*
 * A claimed flag is an integer pref: a missing one reads 0, unclaimed, and claiming stores 1.
 */
#include "game/economy/packs/IAPPrefManager.h"

#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

bool IAPPrefManager::IsItemClaimed(std::string_view packId) { return VurnPrefAdapter::GetInt(packId, 0) != 0; }

void IAPPrefManager::SaveItemPrefOnSuccess(std::string_view packId) {
  VurnPrefAdapter::SetInt(packId, 1);
  VurnPrefAdapter::Save();
}

}  // namespace pruxa
