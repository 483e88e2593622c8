/*
 * Keeps a saved queue of items that are unlocked one after another by completing levels.
 * Initialize picks the order in force, LoadDocument merges the saved queue with it, and the result
 * is written back. From then on the head entry and ActiveIndex, the levels counted towards it,
 * answer the progress questions. Showing, counting and passing an item each change the queue and
 * save at once, while IsRewardedReady may drop entries in memory only, to be written by the next
 * save.
 */
#include "game/core/RewardedDataStore.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonUtility.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"

namespace pruxa {

namespace {

// True for an empty text as well. The unsigned char parameter matters, since std::isspace is
// undefined for negative char values.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Empty parts are kept, so "1,2,3" gives three parts and "" gives one; ParseOrder relies on the
// exact count to reject malformed pairs.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

ShopDataSerializable EntryFor(const RewardedConfig& config) {
  return {static_cast<int>(config.ShopItemId), config.LevelCount, false};
}

}  // namespace

// LoadDocument takes the -1 to mean that the item is no longer in the order.
int RewardedList::GetItemProgressCost(ItemId id) const {
  for (const RewardedConfig& config : RewardedConfigs)
    if (config.ShopItemId == id) return config.LevelCount;
  return -1;
}

bool ShopDataListSerializable::IsContain(ItemId id) const {
  return std::any_of(ShopDataSerializableList.begin(), ShopDataSerializableList.end(),
                     [id](const ShopDataSerializable& e) { return e.ShopItemId == static_cast<int>(id); });
}

// Must run before the other calls have a queue to work on; until then IsEmpty is true and they do
// nothing or return their empty answers.
void RewardedDataStore::Initialize(const RewardedList& rewardedList) {
  originalRewardedList_ = rewardedList;
  const std::string value =
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::REWARDED_ORDER, DefaultRewardedData, true);
  engine::Log::Info("Level Order " + value);
  // Tested before parsing, because "-1" would count as a bad piece and bring back the built-in
  // list. The empty order makes LoadDocument drop every saved entry.
  if (value == "-1") {
    engine::Log::Warning("No rewarded levels will be shown.");
    remoteRewardedList_ = {};
  } else {
    std::string error;
    auto parsed = ParseOrder(value, error);
    if (parsed) {
      engine::Log::Info("Remote Rewarded Level Processed Successfully");
      remoteRewardedList_ = std::move(*parsed);
    } else {
      engine::Log::Warning(error.empty() ? std::string("Remote Rewarded Level Parsing Failed Using Default")
                                         : engine::Format("Remote Rewarded Level Parsing Failed Using Default {0}", error));
      // Reached only by a text that fails to parse; when no setting exists, DefaultRewardedData
      // has already been parsed as the order.
      remoteRewardedList_ = originalRewardedList_;
    }
  }
  // Needs remoteRewardedList_ to be set, since saved entries are filtered and completed against
  // it.
  LoadDocument();
  Save();
}

// All or nothing: one bad piece rejects the whole text, so "8,5;8,3" fails because item 8 is
// repeated. `error` must come in empty, as it is tested after each piece. It stays empty when the
// text held no pairs, which lets the caller tell the two failures apart.
std::optional<RewardedList> RewardedDataStore::ParseOrder(const std::string& value, std::string& error) {
  RewardedList list;
  std::set<int> seen;
  for (const std::string& piece : Split(value, ';')) {
    // Allows a trailing ';' and blank pieces between pairs.
    if (IsBlank(piece)) continue;
    const std::vector<std::string> pair = Split(piece, ',');
    const std::optional<int> id = pair.size() == 2 ? engine::Culture::ParseInt(pair[0]) : std::nullopt;
    // Here -1 stands for an unreadable count, so a written -1 gets the first message while 0 or -2
    // gets the second.
    const int count = pair.size() == 2 ? engine::Culture::ParseInt(pair[1]).value_or(-1) : -1;
    if (!id || count == -1)
      error = "piece \"" + piece + "\" is not an item id and a level count";
    else if (count < 1)  // a zero count would divide the progress bar by zero
      error = "piece \"" + piece + "\" needs at least one level";
    else if (!seen.insert(*id).second)
      error = "item " + std::to_string(*id) + " is repeated";
    if (!error.empty()) return std::nullopt;
    list.RewardedConfigs.push_back({static_cast<ItemId>(*id), count});
  }
  if (list.RewardedConfigs.empty()) return std::nullopt;
  return list;
}

void RewardedDataStore::LoadDocument() {
  const std::vector<RewardedConfig>& configs = remoteRewardedList_.RewardedConfigs;
  const std::string saved = VurnPrefAdapter::GetString(RewardedPrefs, "");
  // A blank save is read as an empty object, so a first start is not handled as broken text.
  auto read = engine::JsonUtility::FromJson<ShopDataListSerializable>(IsBlank(saved) ? "{}" : saved);
  if (IsBlank(saved) || !read) {
    // A first start, or a saved queue that no longer reads: the list in force from its start.
    if (!read) engine::Log::Error("Rewarded progress could not be read; the queue starts over");
    ShopDataListSerializable fresh;
    for (const RewardedConfig& config : configs) fresh.ShopDataSerializableList.push_back(EntryFor(config));
    shopDataListSerializable_ = std::move(fresh);
    return;
  }
  ShopDataListSerializable doc = std::move(*read);
  auto& entries = doc.ShopDataSerializableList;
  std::erase_if(entries, [&](const ShopDataSerializable& e) {
    return remoteRewardedList_.GetItemProgressCost(static_cast<ItemId>(e.ShopItemId)) < 0;
  });
  // Newly listed items join at the end; entries already saved keep their places even if the order
  // now lists them differently.
  for (const RewardedConfig& config : configs)
    if (!doc.IsContain(config.ShopItemId)) entries.push_back(EntryFor(config));
  // Starts at 1 so that the head keeps the count it was saved with: a head saved with 5 still
  // fills at 5 when the order now says 10.
  for (size_t i = 1; i < entries.size(); ++i)
    entries[i].ProgressCount = remoteRewardedList_.GetItemProgressCost(static_cast<ItemId>(entries[i].ShopItemId));
  shopDataListSerializable_ = std::move(doc);
  RemoveUnlockedItems();
}

// Needs the inventory to be present: an item that cannot be looked up is dropped just like an
// unlocked one.
void RewardedDataStore::RemoveUnlockedItems() {
  if (!shopDataListSerializable_) return;
  auto& entries = shopDataListSerializable_->ShopDataSerializableList;
  InventoryManager* inventory = InventoryManager::Instance.Get();
  // Runs backwards so that an erase shifts only entries already visited.
  for (size_t i = entries.size(); i-- > 0;) {
    ItemSerializable* item = inventory ? inventory->GetItem(static_cast<ItemId>(entries[i].ShopItemId)) : nullptr;
    if (!item || !item->IsItemLocked()) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Fits progress to a shorter head: with ActiveIndex 40 and a count of 10 it becomes 9, so the
  // next completed level fills the bar.
  if (!IsEmpty() && Head().ProgressCount < shopDataListSerializable_->ActiveIndex)
    shopDataListSerializable_->ActiveIndex = Head().ProgressCount - 1;
}

// Head() calls front(), which is undefined on an empty list, so this check has to come before each
// use of it.
bool RewardedDataStore::IsEmpty() const {
  return !shopDataListSerializable_ || shopDataListSerializable_->ShopDataSerializableList.empty();
}

bool RewardedDataStore::IsRewardedReady() {
  RemoveUnlockedItems();
  // The level being completed is not yet in ActiveIndex, hence the + 1: with a count of 5 the head
  // is ready at index 4.
  return !IsEmpty() && shopDataListSerializable_->ActiveIndex + 1 >= Head().ProgressCount;
}

// The bar's fill before the current level, as the end point is its fill after it: index 2 of 5
// gives 0.4 and 0.6. An empty queue gives -1, and the max guards against a saved count of zero.
float RewardedDataStore::GetRewardedProgressionBasePoint() const {
  if (IsEmpty()) return -1;
  return static_cast<float>(shopDataListSerializable_->ActiveIndex) / static_cast<float>(std::max(1, Head().ProgressCount));
}

float RewardedDataStore::GetRewardedProgressionEndPoint() const {
  if (IsEmpty()) return -1;
  return static_cast<float>(shopDataListSerializable_->ActiveIndex + 1) /
         static_cast<float>(std::max(1, Head().ProgressCount));
}

ItemId RewardedDataStore::GetItemId() const { return IsEmpty() ? ItemId::EMPTY : static_cast<ItemId>(Head().ShopItemId); }

void RewardedDataStore::SetRewardedItemAsShown() {
  if (IsEmpty()) return;
  Head().IsShown = true;
  Save();
}

void RewardedDataStore::IncreaseActiveRewardedIndex() {
  if (IsEmpty()) return;
  ++shopDataListSerializable_->ActiveIndex;
  Save();
}

void RewardedDataStore::PassRewardedItem(bool isAccept) {
  if (IsEmpty()) return;
  auto& entries = shopDataListSerializable_->ShopDataSerializableList;
  // Cleared before the queue changes, while Head() is still the item being passed.
  Head().IsShown = false;
  shopDataListSerializable_->ActiveIndex = 0;
  if (isAccept) {
    entries.erase(entries.begin());
    // An item queued at a later start is then offered at the next completed level.
    if (entries.empty()) shopDataListSerializable_->ActiveIndex = VurnPrefAdapter::GetInt(GameManager::LEVEL_SAVE_PREF, 0);
  } else {
    // A declined head goes to the back and the rest move up in order. A lone entry stays the head
    // and starts again from zero.
    std::rotate(entries.begin(), entries.begin() + 1, entries.end());
  }
  Save();
}

// True means the item is still waiting in the queue; an accepted item has left it.
bool RewardedDataStore::IsItemRewarded(ItemId itemId) const {
  if (!shopDataListSerializable_) {
    engine::Log::Error("shop item id list is null on rewarded data store");
    return false;
  }
  for (const ShopDataSerializable& e : shopDataListSerializable_->ShopDataSerializableList)
    engine::Log::Info(engine::Format("shop item id on rewarded data store {0}",
                                     engine::EnumName(static_cast<ItemId>(e.ShopItemId))));
  return shopDataListSerializable_->IsContain(itemId);
}

void RewardedDataStore::Save() const {
  if (!shopDataListSerializable_) return;
  VurnPrefAdapter::SetString(RewardedPrefs, engine::JsonUtility::ToJson(*shopDataListSerializable_));
  VurnPrefAdapter::Save();
}

}  // namespace pruxa
