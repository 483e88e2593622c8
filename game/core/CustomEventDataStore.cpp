#include "game/core/CustomEventDataStore.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/RemoteIntList.h"

namespace pruxa {

namespace {

// Replaces `list` with the parsed values not below `minimum`; keeps it with a warning when none is left.
std::vector<int>& Apply(RemoteKey key, std::vector<int>& list, int offset, int minimum, const std::string& what) {
  const std::string text = RemoteConfigUtility::GetInstance().GetRemoteWithKey(key, "", true);
  if (text.empty()) return list;
  std::vector<int> values = RemoteIntList::Parse(text, offset).value_or(std::vector<int>{});
  std::erase_if(values, [minimum](int v) { return v < minimum; });
  if (values.empty()) {
    engine::Log::Warning("Remote " + what + " Parsing Failed Using Default");
    return list;
  }
  list = std::move(values);
  engine::Log::Info("Remote " + what + " Processed Successfully");
  return list;
}

}  // namespace

std::vector<int>& CustomEventDataStore::InitializeEventUnlockLevels(RemoteKey remoteKey,
                                                                   std::vector<int>& originalLevelUnlockList) {
  return Apply(remoteKey, originalLevelUnlockList, 0, std::numeric_limits<int>::min(), "Challenge Level");
}

std::vector<int>& CustomEventDataStore::InitializeEventLevelOrders(RemoteKey remoteKey,
                                                                  std::vector<int>& originalLevelOrder) {
  // An entry below 1 names no special level and is skipped as if it did not parse.
  return Apply(remoteKey, originalLevelOrder, 1, 0, "CustomEvent Level Order");
}

}  // namespace pruxa
