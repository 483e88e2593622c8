/*
 * Shares loaded assets between holders through one static list, searched by reference. LoadAsset
 * in the header adds an entry with Counter 1 or raises an existing one; ReleaseAsset lowers it and
 * erases the entry at zero.
 */
#include "game/core/AssetAddressUtility.h"

#include "engine/core/Statics.h"

namespace pruxa {

std::vector<AssetAddressEntry>& AssetAddressUtility::Entries() {
  static std::vector<AssetAddressEntry> entries;
  static engine::StaticReset reset([] { entries.clear(); });
  return entries;
}

// The pointer is valid only until an entry is added or erased.
AssetAddressEntry* AssetAddressUtility::IsItemInList(const engine::AssetRefBase& reference) {
  for (AssetAddressEntry& entry : Entries())
    if (entry.Reference == reference) return &entry;
  return nullptr;
}

void AssetAddressUtility::ReleaseAsset(const engine::AssetRefBase& reference) {
  auto& entries = Entries();
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (!(it->Reference == reference)) continue;
    // Erasing drops LoadHandle, whose deleter releases the asset.
    if (it->LoadHandle && --it->Counter <= 0) entries.erase(it);
    return;
  }
}

void AssetAddressUtility::Dispatch(const std::function<void()>& call,
                                   const std::function<void(const std::string&)>& onError) {
  // One failing subscriber is reported and the rest still run.
  try {
    call();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(e.what()) + " ");
    if (onError) onError(e.what());
  }
}

}  // namespace pruxa
