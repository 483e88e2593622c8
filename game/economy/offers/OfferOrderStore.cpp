/*
 * Keeps a rotating queue of offered item ids in Items and saves it to player prefs on each change.
 * Initialize must come first: it reads the period and item list from remote config and merges the
 * list into the saved queue, and the later calls write back whatever Items holds. Two orders are
 * stored, the live queue and a reference order that CheckNewRemotes compares with the remote list.
 * Derived classes choose the keys through GetKeys.
 */
#include "game/economy/offers/OfferOrderStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/JsonHelper.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/RewardedDataStore.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"

namespace pruxa {

namespace {

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool ParseInt(std::string_view text, int& value) {
  text = Trim(text);
  // std::from_chars takes a minus sign but no plus sign, so a plus is removed by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12a" is rejected rather than read as 12.
  return error == std::errc() && end == text.data() + text.size();
}

bool Contains(const std::vector<ItemId>& list, ItemId id) { return std::find(list.begin(), list.end(), id) != list.end(); }

std::vector<ItemId> ReadOrder(const char* key) {
  return JsonHelper::FromJson<ItemId>(engine::PlayerPrefs::GetString(key, JsonHelper::EmptyJson));
}

// These orders bypass the remote key prefix and reach storage at once, so a kill keeps the rotation.
void WriteOrder(const char* key, const std::vector<ItemId>& list) {
  engine::PlayerPrefs::SetString(key, JsonHelper::ToJson(list));
  engine::PlayerPrefs::Save();
}

}  // namespace

std::vector<ItemId> OfferOrderStore::ParseItemList(std::string_view text) {
  std::vector<ItemId> ids;
  // A blank text and "-1" both mean an empty list and log no warning.
  if (Trim(text).empty() || Trim(text) == "-1") return ids;
  size_t start = 0;
  // The bound includes the size so that an empty piece after a final comma is also seen; "16,,18"
  // gives 16 and 18 with one warning.
  while (start <= text.size()) {
    const size_t at = std::min(text.find(',', start), text.size());
    if (int v = 0; ParseInt(text.substr(start, at - start), v)) ids.push_back(static_cast<ItemId>(v));
    else engine::Log::Warning(std::string("Remote Rewarded Level Parsing Failed Using Default: skipped \"") +
                              std::string(text.substr(start, at - start)) + "\"");
    start = at + 1;
  }
  return ids;
}

// Testing for zero first avoids a division by zero and makes 0 mean off; a period of 6 matches
// levels 6, 12 and 18.
bool OfferOrderStore::IsOnPeriod(int levelNumber, int n) { return n != 0 && levelNumber % n == 0; }

void OfferOrderStore::Initialize() {
  const Keys keys = GetKeys();
  RemoteConfigUtility& remote = RemoteConfigUtility::GetInstance();
  const float period = remote.GetRemoteWithKey(keys.period, keys.defaultPeriod, true);
  // A period out of the integer range (or not a number) cannot be truncated; the built-in one is used.
  const bool fits = std::isfinite(period) && std::fabs(period) < static_cast<float>(std::numeric_limits<int>::max());
  // The fraction is cut off, so a period of 0.5 becomes 0.
  LoopLevelCount = static_cast<int>(fits ? period : keys.defaultPeriod);
  CheckNewRemotes(ParseItemList(remote.GetRemoteWithKey(keys.items, keys.defaultItems, true)));
  initialized_ = true;
}

bool OfferOrderStore::CheckNewRemotes(const std::vector<ItemId>& remote) {
  const std::vector<ItemId> reference = GetDefaultItemIdOrder();
  std::vector<ItemId> merged = GetLiveItemOrder();
  // An empty remote list, or one equal to the reference, leaves the saved queue and both stored
  // orders untouched.
  if (remote.empty() || remote == reference) {
    Items = std::move(merged);
    return false;
  }
  // Only ids missing from both orders are added, so an item already collected is not brought back
  // by this merge. With reference 1,2,3, live queue 3,1 and remote 2,3,4 the queue becomes 3,1,4,
  // and the next loop removes 1 to leave 3,4.
  for (ItemId id : remote)
    if (!Contains(reference, id) && !Contains(merged, id)) merged.push_back(id);
  // Running backwards keeps the remaining indices valid after each erase.
  for (size_t i = merged.size(); i-- > 0;)
    if (!Contains(remote, merged[i])) merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(i));
  Items = merged;
  SetDefaultItemIdOrder(merged);
  SetLiveItemOrder();
  return true;
}

ItemId OfferOrderStore::GetHeadId() {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  const RewardedDataStore* unlockQueue = engine::FindObjectOfType<RewardedDataStore>(true);
  // Drops front items until one is known, still locked and not in the unlock queue, saving after
  // each drop. The inventory must exist by then, since without it each id counts as unknown and is
  // removed.
  while (!Items.empty()) {
    const ItemId id = Items.front();
    const ItemSerializable* item = inventory ? inventory->GetItem(id) : nullptr;
    if (item && item->IsItemLocked() && !(unlockQueue && unlockQueue->IsItemRewarded(id))) return id;
    Items.erase(Items.begin());
    SetLiveItemOrder();
  }
  return ItemId::EMPTY;
}

void OfferOrderStore::PassItem() {
  // Moves the front item to the back: 1,2,3 becomes 2,3,1.
  if (!Items.empty()) std::rotate(Items.begin(), Items.begin() + 1, Items.end());
  SetLiveItemOrder();
}

void OfferOrderStore::CollectItem(ItemId itemId) {
  // Leaving early avoids a storage write when the item is not queued.
  if (!Contains(Items, itemId)) return;
  std::erase(Items, itemId);
  SetLiveItemOrder();
}

std::vector<ItemId> OfferOrderStore::GetLiveItemOrder() const { return ReadOrder(GetKeys().liveOrder); }
std::vector<ItemId> OfferOrderStore::GetDefaultItemIdOrder() const { return ReadOrder(GetKeys().defaultOrder); }
void OfferOrderStore::SetDefaultItemIdOrder(const std::vector<ItemId>& list) const {
  WriteOrder(GetKeys().defaultOrder, list);
}
void OfferOrderStore::SetLiveItemOrder() const { WriteOrder(GetKeys().liveOrder, Items); }

}  // namespace pruxa
