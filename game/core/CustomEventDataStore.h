#pragma once
#include <vector>

#include "game/core/RemoteKey.h"

namespace pruxa {

// The two remote lists of a special-level kind: unlock levels (saved, 0-based) and play order (1-based).
class CustomEventDataStore {
 public:
  // The remote unlock levels as given, or `originalLevelUnlockList` when the remote text yields none.
  static std::vector<int>& InitializeEventUnlockLevels(RemoteKey remoteKey, std::vector<int>& originalLevelUnlockList);
  // The remote order made 0-based, or `originalLevelOrder` when the remote text yields no entry of 1 or more.
  static std::vector<int>& InitializeEventLevelOrders(RemoteKey remoteKey, std::vector<int>& originalLevelOrder);
};

}  // namespace pruxa
