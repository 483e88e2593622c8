#include "game/core/ChestDataStore.h"

#include "game/core/RemoteConfigUtility.h"
#include "game/core/RemoteIntList.h"

namespace pruxa {

void ChestDataStore::Initialize() {
  const std::string text = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::CHEST_GEM_AMOUNTS, "", false);
  gemAmounts_ = RemoteIntList::Parse(text, 0).value_or(std::vector<int>{});
  initialized_ = true;
}

}  // namespace pruxa
