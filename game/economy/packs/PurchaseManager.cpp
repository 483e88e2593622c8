/*
 * Loads two documents, the packs and their display texts, and answers lookups over them by linear
 * search. Each document comes from remote config when that text parses, otherwise from the packed
 * asset, and the two choices are independent. What is on offer is not stored: it is worked out at
 * each call from the claimed flags and the inventory's locks, so the answer can change while the
 * catalogue stays the same.
 */
#include "game/economy/packs/PurchaseManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonUtility.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "game/core/JsonHelper.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/packs/IAPPrefManager.h"

namespace pruxa {

namespace {
// The result is a view into `text`, which must outlive it; a text of only whitespace gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
  const size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  return text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
}

// Points at the text held by the loaded asset, not at a copy; null when there is no asset at the
// path.
const std::string* LocalText(const char* path) {
  const engine::TextAsset* local = engine::Resources::Load<engine::TextAsset>(path);
  return local ? &local->Text() : nullptr;
}
}  // namespace

void PurchaseManager::Awake() {
  if (Instance && Instance.Get() != this) engine::Log::Warning("This component has been destroyed");
  // An instance that fails to claim the slot stops here and loads nothing.
  if (!ClaimInstance(this, Instance)) return;
  LoadIapData();
  LoadInfoData();
}

std::optional<IapData> PurchaseManager::ParseIapData(std::string_view json) {
  auto parsed = engine::JsonUtility::FromJson<IapData>(json);
  if (!parsed) return std::nullopt;
  return std::move(*parsed);
}

std::optional<std::vector<BundlePackInfo>> PurchaseManager::ParsePackInfoList(std::string_view json) {
  const std::string_view body = Trimmed(json);
  // The record parser needs a named field, so a bare array [{...}] becomes {"Items":[{...}]}.
  // Trimming first lets the check see the bracket behind leading whitespace.
  const std::string wrapped = !body.empty() && body.front() == '[' ? "{\"Items\":" + std::string(body) + "}" : std::string(body);
  auto parsed = engine::JsonUtility::FromJson<JsonItems<BundlePackInfo>>(wrapped);
  if (!parsed) return std::nullopt;
  return std::move(parsed->Items);
}

void PurchaseManager::LoadIapData() {
  const std::string remote = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IAP_BUNDLE_DETAILS, "", true);
  // A blank remote value counts as not set and goes to the packed catalogue without an error; a
  // text that does not parse is logged first. The remote catalogue replaces the packed one whole,
  // the two are not merged.
  if (!Trimmed(remote).empty()) {
    if (auto parsed = ParseIapData(remote)) {
      _iapData = std::move(*parsed);
      return;
    }
    engine::Log::Error(engine::Format("IAP BUNDLE DETAILS EXCEPTION{0}", " the remote pack catalogue does not read"));
  }
  const std::string* local = LocalText(IapDataPath);
  std::optional<IapData> parsed = local ? ParseIapData(*local) : std::nullopt;
  // Without any catalogue there are simply no packs.
  if (!parsed) return engine::Log::Error(std::string("No pack catalogue at ") + IapDataPath);
  _iapData = std::move(*parsed);
}

void PurchaseManager::LoadInfoData() {
  const std::string remote = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::BUNDLE_PACK_INFO, "", true);
  // Same fallback as for the packs, decided separately, so remote packs can be paired with packed
  // texts.
  if (!Trimmed(remote).empty()) {
    if (auto parsed = ParsePackInfoList(remote)) {
      _bundlePackInfoList = std::move(*parsed);
      return;
    }
    engine::Log::Error("BUNDLE PACK INFO does not read; the packed pack infos are used");
  }
  const std::string* local = LocalText(IapPackageInfoPath);
  std::optional<std::vector<BundlePackInfo>> parsed = local ? ParsePackInfoList(*local) : std::nullopt;
  if (!parsed) return engine::Log::Error(std::string("No pack infos at ") + IapPackageInfoPath);
  _bundlePackInfoList = std::move(*parsed);
}

// Each pass steps over one dot and lowers the index. For "bob_1.1.#res.gem.150" and index 3, the
// start moves to 6, 8 and 13, and the text up to the next dot is "gem". Index 5 runs out of dots
// and gives an empty view. The result points into `id`.
std::string_view PurchaseManager::Field(std::string_view id, size_t index) {
  for (size_t start = 0;; --index) {
    const size_t dot = id.find('.', start);
    if (index == 0) return id.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (dot == std::string_view::npos) return {};
    start = dot + 1;
  }
}

std::string PurchaseManager::WithoutFeatured(std::string_view queueId) {
  std::string out(queueId);
  const std::string marker = std::string(FeaturedHeader) + ".";
  // Searching from the beginning after each removal also catches a marker formed by the joined
  // ends.
  for (size_t at; (at = out.find(marker)) != std::string::npos;) out.erase(at, marker.size());
  return out;
}

const BundlePack* PurchaseManager::GetPackFromId(std::string_view id) const {
  for (const BundlePackQueue& queue : _iapData.bundlePackQueueList)
    for (const BundlePack& pack : queue.queueElements)
      if (pack.bundlePackId == id) return &pack;
  return nullptr;
}

const BundlePackInfo* PurchaseManager::GetPackInfoFromId(std::string_view queueId) const {
  if (queueId.empty()) return nullptr;
  // Both sides are stripped before comparing, so "featured.bob" and "bob" share one set of texts,
  // the first in the list.
  const std::string wanted = WithoutFeatured(queueId);
  for (const BundlePackInfo& info : _bundlePackInfoList)
    if (WithoutFeatured(info.bundleQueueId) == wanted) return &info;
  return nullptr;
}

const BundlePackQueue* PurchaseManager::GetBundlePackQueue(std::string_view queueId) const {
  for (const BundlePackQueue& queue : _iapData.bundlePackQueueList)
    if (queue.bundleQueueId == queueId) return &queue;
  return nullptr;
}

const BundlePack* PurchaseManager::GetPurchasableBundlePack(std::string_view queueId) const {
  const BundlePackQueue* queue = GetBundlePackQueue(queueId);
  if (!queue) return nullptr;
  // Claimed packs get a full pass of their own before locks are looked at. With A unclaimed but
  // purchasable and B claimed behind it, the result is B.
  for (const BundlePack& pack : queue->queueElements)
    if (IAPPrefManager::IsItemClaimed(pack.bundlePackId)) return &pack;
  for (const BundlePack& pack : queue->queueElements)
    if (IsBundlePackPurchasable(&pack)) return &pack;
  return nullptr;
}

// One blocked entry rules out the whole pack; a pack with no entries passes.
bool PurchaseManager::IsBundlePackPurchasable(const BundlePack* pack) const {
  if (!pack) return false;
  for (const BundleItem& entry : pack->bundleItemList)
    if (!IsBundleIdPurchasable(entry.bundleItemId)) return false;
  return true;
}

// Only an item the inventory knows and has unlocked blocks a pack. Models, resources, unreadable
// item names and items not found all let it through, as does a missing inventory.
bool PurchaseManager::IsBundleIdPurchasable(std::string_view id) const {
  if (IsModelEntry(id) || !IsItemEntry(id)) return true;
  const auto itemId = engine::EnumParseNameOrNumber<ItemId>(Field(id, 3));
  InventoryManager* inventory = InventoryManager::Instance.Get();
  const ItemSerializable* item = inventory && itemId ? inventory->GetItem(*itemId) : nullptr;
  return !item || item->IsItemLocked();
}

std::vector<ItemId> PurchaseManager::GetItemIdListFromPack(const BundlePack* pack) {
  std::vector<ItemId> ids;
  if (!pack) return ids;
  for (const BundleItem& entry : pack->bundleItemList) {
    if (!IsItemEntry(entry.bundleItemId)) continue;
    // An unreadable name still takes a place, so the list has as many elements as the pack has
    // item entries.
    ids.push_back(engine::EnumParseNameOrNumber<ItemId>(Field(entry.bundleItemId, 3)).value_or(static_cast<ItemId>(0)));
  }
  return ids;
}

std::optional<PackResource> PurchaseManager::GetResource(const BundlePack* pack) {
  if (!pack) return std::nullopt;
  for (const BundleItem& entry : pack->bundleItemList) {
    if (!IsResourceEntry(entry.bundleItemId)) continue;
    const auto amount = engine::Culture::ParseInt(Field(entry.bundleItemId, 4));
    // A bad amount does not end the search; a later resource entry can still supply the result.
    if (!amount) {
      engine::Log::Error("Pack resource amount does not read: " + entry.bundleItemId);
      continue;
    }
    return PackResource{GetResourceType(entry.bundleItemId), *amount};
  }
  return std::nullopt;
}

// The match is exact and case-sensitive, and whatever is neither "ticket" nor "crown" counts as
// gems, including a missing field.
ResourceTypes PurchaseManager::GetResourceType(std::string_view id) {
  const std::string_view kind = Field(id, 3);
  if (kind == "ticket") return ResourceTypes::Ticket;
  if (kind == "crown") return ResourceTypes::Crown;
  return ResourceTypes::Gem;
}

}  // namespace pruxa
