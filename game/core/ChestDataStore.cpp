/*
 * Keeps two saved rotations for the chest rooms: the order of prize openings and the place in the
 * list of prize items. Initialize must run first, in its fixed order, because ReadRemoteIndexes
 * leaves the order and the changed flag that SetupRotation uses. A room then asks GetShopItemId
 * for its prize and reports the result through OnItemTaken or OnItemNotTaken, which both work from
 * the same saved count.
 */
#include "game/core/ChestDataStore.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/text/Culture.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/RemoteIntList.h"
#include "game/core/RewardedDataStore.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"

namespace pruxa {

namespace {

// Writes the order as text that SetupRotation can parse again, so {2, 3, 1} becomes "2;3;1".
std::string Join(const std::vector<int>& order) {
  std::string text;
  for (size_t i = 0; i < order.size(); ++i) text += (i ? ";" : "") + std::to_string(order[i]);
  return text;
}

// Empty text counts as blank too. The unsigned char parameter matters because isspace is undefined
// for negative char values.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

void ChestDataStore::Initialize() {
  ReadRemoteIndexes();
  SetupRotation();
  ReadChestItems();
}

void ChestDataStore::ReadRemoteIndexes() {
  const std::string text = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::CHEST_ITEM_INDEX, "", true);
  // The raw text last received is kept in its own preference, apart from the rotated order, so
  // rotating never looks like a remote change.
  if (text != VurnPrefAdapter::GetString(RemoteIndexPref, "")) {
    isDataChanged_ = true;
    VurnPrefAdapter::SetString(RemoteIndexPref, text);
  }
  engine::Log::Info("Chest Indexes " + text);
  if (auto parsed = RemoteIntList::Parse(text, 0)) {
    remoteChestIndexes_ = std::move(*parsed);
    engine::Log::Info("Remote Chest Indexes Processed Successfully");
  } else {
    remoteChestIndexes_ = liveChestIndexes;
    engine::Log::Warning("Remote Chest Indexes Parsing Failed Using Default");
  }
}

void ChestDataStore::SetupRotation() {
  // A changed remote order is saved checked, so text without an opening never becomes the order.
  const std::vector<int> remoteOrder = remoteChestIndexes_;
  const std::string saved = VurnPrefAdapter::GetString(ChestIndexPref, "");
  // A saved order replaces the one just read, so a rotation under way goes on where it stopped.
  // Saved text that does not parse gives an empty order, and GetChestIndex then answers -1.
  if (!IsBlank(saved)) remoteChestIndexes_ = RemoteIntList::Parse(saved, 0).value_or(std::vector<int>{});
  liveChestIndexes = remoteChestIndexes_;
  if (isDataChanged_) {
    isDataChanged_ = false;
    VurnPrefAdapter::SetString(ChestIndexPref, Join(remoteOrder));
  } else {
    VurnPrefAdapter::SetString(ChestIndexPref, Join(liveChestIndexes));
  }
  VurnPrefAdapter::Save();
}

void ChestDataStore::ReadChestItems() {
  currentChestIndex_ = VurnPrefAdapter::GetInt(OpenedChestCountPref, 0);
  chestItems_.clear();
  const std::string text =
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::CHEST_ITEMS, DefaultChestItems, true);
  // The value "-1" leaves the list empty, so GetShopItemId offers no prize.
  if (text == "-1") return;
  bool failed = false;
  size_t start = 0;
  while (start <= text.size() && !failed) {
    // Without a further comma, find gives npos and min turns it into the text's end. For "20,14"
    // the parts start at 0 and 3, then start becomes 6 and the loop ends.
    size_t end = std::min(text.find(',', start), text.size());
    const std::string part = text.substr(start, end - start);
    start = end + 1;
    if (IsBlank(part)) continue;
    // One part that is not a number ends the loop, and the items read before it are discarded
    // below.
    if (auto id = engine::Culture::ParseInt(part))
      chestItems_.push_back(static_cast<ItemId>(*id));
    else
      failed = true;
  }
  if (failed || chestItems_.empty()) {
    chestItems_.clear();
    engine::Log::Warning("Remote Chest Item Parsing Failed Using Default");
    return;
  }
  engine::Log::Info("Remote Chest Item Processed Successfully");
}

int ChestDataStore::GetChestIndex() {
  if (liveChestIndexes.empty()) return -1;
  const int taken = liveChestIndexes.front();
  // From {2, 3, 1} this call returns 2 and saves "3;1;2", so the next room gets 3.
  std::rotate(liveChestIndexes.begin(), liveChestIndexes.begin() + 1, liveChestIndexes.end());
  VurnPrefAdapter::SetString(ChestIndexPref, Join(liveChestIndexes));
  VurnPrefAdapter::Save();
  return taken;
}

// Wraps the ever-growing count into the list; adding size keeps a negative count in range, so -1
// with 16 items gives 15. The list must not be empty, or the modulo divides by zero.
size_t ChestDataStore::Position() const {
  const int size = static_cast<int>(chestItems_.size());
  return static_cast<size_t>(((currentChestIndex_ % size) + size) % size);
}

bool ChestDataStore::IsQueued(ItemId id) const {
  const RewardedDataStore* queue = rewardedDataStore.Get();
  if (!queue && GameManager::Instance) queue = GameManager::Instance->rewardedDataStore.Get();
  return queue && queue->IsItemRewarded(id);
}

ItemId ChestDataStore::GetShopItemId() {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  while (!chestItems_.empty()) {
    const ItemId candidate = chestItems_[Position()];
    ItemSerializable* item = inventory ? inventory->GetItem(candidate) : nullptr;
    // An unknown item or absent inventory ends the search without removing the candidate.
    if (!item) return ItemId::EMPTY;
    if (!IsQueued(candidate) && item->IsItemLocked()) return candidate;
    // Each rejected candidate leaves the list, so the loop must end. Position is worked out again
    // on the next pass because the size changed: count 4 is position 1 of three items but 0 of the
    // remaining two.
    chestItems_.erase(std::find(chestItems_.begin(), chestItems_.end(), candidate));
  }
  return ItemId::EMPTY;
}

void ChestDataStore::OnItemTaken() {
  // Finds the prize again by position, so the list and count must be unchanged since GetShopItemId
  // chose it.
  if (!chestItems_.empty()) chestItems_.erase(chestItems_.begin() + static_cast<std::ptrdiff_t>(Position()));
}

void ChestDataStore::OnItemNotTaken() {
  // The item stays in the list and can come up again once the count wraps round.
  ++currentChestIndex_;
  VurnPrefAdapter::SetInt(OpenedChestCountPref, currentChestIndex_);
}

}  // namespace pruxa
