/*
 * Gives the game one access point to the items and models held by the data store, and keeps track
 * of the selected model. Initialize must run first: it loads the definitions, has the store build
 * its records, migrates old saves and spreads unlocks to connected items. After that, lookups and
 * filtered lists hand out pointers to records the store owns, and saves go back through the store.
 * Analytics works from snapshots of the selected model's outfit, comparing a new one with the
 * cached one to decide whether to send an event.
 */
#include "game/economy/InventoryManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/economy/InventoryUtility.h"
#include "game/economy/ShopLegacyPrefAdapter.h"

namespace pruxa {

namespace {
// CheckAndSendAnalytics looks up these slots in the cached snapshot, so a slot added here is both
// recorded and compared.
constexpr ItemType kSnapshotSlots[] = {ItemType::SKIN,      ItemType::HEELS, ItemType::BAGS, ItemType::NECKLACE,
                                       ItemType::BRACELETS, ItemType::HATS,  ItemType::PET};
// SKIN is absent because a skin has one owning model in the definitions and cannot move to
// another.
constexpr ItemType kCarriedSlots[] = {ItemType::HEELS,    ItemType::HATS,      ItemType::BAGS,
                                      ItemType::NECKLACE, ItemType::BRACELETS, ItemType::PET};

// The dictionary keeps ownership of the returned pointers; they are valid until the store clears
// it in its next Initialize.
template <class R, class Dict, class Pred>
std::vector<R*> Collect(const Dict& dict, const Pred& predicate) {
  std::vector<R*> out;
  for (const auto& [id, record] : dict)
    if (predicate(*record)) out.push_back(record.get());
  return out;
}

void LogAnalyticsFailure(const std::string& why) {
  engine::Log::Error(std::string(InventoryManager::kTag) + "CheckAndSendAnalytics Failed " + why);
}
}  // namespace

void InventoryManager::Awake() { ClaimInstance(this, Instance); }

void InventoryManager::Initialize() {
  // The static local runs the registration once per process, however often Initialize is called,
  // and ahead of the Load below.
  static const bool registered = [] {
    engine::Resources::RegisterDataType<InventoryDataSo>();
    return true;
  }();
  (void)registered;
  if (!inventoryDataStore.InventoryData)
    inventoryDataStore.InventoryData = engine::Resources::Load<InventoryDataSo>(InventoryDataSo::kPath);
  // The store destroys its old models while rebuilding, so this pointer must be dropped first;
  // SelectModel would otherwise read the outfit of a destroyed model. The empty cache makes the
  // analytics call at the end count as a change.
  selectedModelSerializable = nullptr;
  cacheUserActiveGameState_.reset();
  {
    // Start-up writes (default outfits, migration, connected items) commit together.
    engine::PlayerPrefs::Transaction startUp;
    inventoryDataStore.Initialize(*this);
    InventoryUtility::Initialize(*this);
    // The migration needs the built items. Connected items come last, so that whatever the
    // migration unlocked passes its unlock on too.
    ShopLegacyPrefAdapter::TransformUserPref(*this, GetItemList());
    AdaptSeparateItems();
  }
  CheckAndSendAnalytics(EventName::SHOP_USE_SESSION_START);
}

// Unlocked items unlock the items connected to them; a connected id without a built item is
// ignored.
void InventoryManager::AdaptSeparateItems() {
  for (const auto& [id, item] : inventoryDataStore.GetItemSerializableDict()) {
    if (item->GetConnectedItemsList().empty() || item->IsItemLocked()) continue;
    for (ItemId connected : item->GetConnectedItemsList())
      if (ItemSerializable* other = GetItem(connected)) other->Unlock(true, true, true, -1);
  }
}

ItemSerializable* InventoryManager::GetItem(ItemId id) const {
  const auto* item = inventoryDataStore.GetItemSerializableDict().Find(id);
  return item ? item->get() : nullptr;
}

ModelSerializable* InventoryManager::GetModel(ModelId id) const {
  const auto* model = inventoryDataStore.GetModelSerializableDict().Find(id);
  return model ? model->get() : nullptr;
}

std::vector<ItemSerializable*> InventoryManager::GetItemList() const {
  return GetItemListWhere([](const ItemSerializable&) { return true; });
}

std::vector<ModelSerializable*> InventoryManager::GetModelList() const {
  return GetModelListWhere([](const ModelSerializable&) { return true; });
}

std::vector<ItemSerializable*> InventoryManager::GetItemListWhere(
    const std::function<bool(const ItemSerializable&)>& predicate) const {
  return Collect<ItemSerializable>(inventoryDataStore.GetItemSerializableDict(), predicate);
}

std::vector<ModelSerializable*> InventoryManager::GetModelListWhere(
    const std::function<bool(const ModelSerializable&)>& predicate) const {
  return Collect<ModelSerializable>(inventoryDataStore.GetModelSerializableDict(), predicate);
}

ItemSerializable* InventoryManager::GetItemWhere(const std::function<bool(const ItemSerializable&)>& predicate) const {
  for (const auto& [id, item] : inventoryDataStore.GetItemSerializableDict())
    if (predicate(*item)) return item.get();
  return nullptr;
}

ModelSerializable* InventoryManager::GetModelWhere(const std::function<bool(const ModelSerializable&)>& predicate) const {
  for (const auto& [id, model] : inventoryDataStore.GetModelSerializableDict())
    if (predicate(*model)) return model.get();
  return nullptr;
}

// An exception from the action ends the walk and reaches the caller, unlike in
// ApplyOperationToModels.
void InventoryManager::ApplyOperationToItems(const std::function<void(ItemSerializable&)>& action) {
  for (ItemSerializable* item : GetItemList()) action(*item);
}

void InventoryManager::ApplyOperationToModels(const std::function<void(ModelSerializable&)>& action) {
  for (ModelSerializable* model : GetModelList()) {
    try {
      action(*model);
    } catch (const std::exception& e) {
      engine::Log::Error(engine::Format("Operation Failed at {0} {1} {2}", engine::EnumName(model->GetModelId()),
                                        e.what(), ""));
    }
  }
}

std::vector<ItemId> InventoryManager::GetConnectedItemsList(ItemId id) const {
  const ItemSerializable* item = GetItem(id);
  return item ? item->GetConnectedItemsList() : std::vector<ItemId>{};
}

void InventoryManager::SaveItem(ItemId id, const ItemProgressPref& record) {
  InventoryDataStore::WriteItemProgressPref(id, record);
}

void InventoryManager::SaveModel(ModelId id, const ModelProgressPref& progress, const ModelOutfitPref& outfit) {
  InventoryDataStore::WriteModelProgressPref(id, progress);
  InventoryDataStore::WriteModelOutfitPref(id, outfit);
}

// The old model's items are copied before the pointer moves, while she can still be reached
// through it. The first selection, and selecting the same model again, copy nothing.
bool InventoryManager::SelectModel(ModelSerializable& model) {
  if (ModelSerializable* old = selectedModelSerializable; old && old != &model)
    for (ItemType type : kCarriedSlots) model.SetOutfit(type, old->GetOutfitFromPref(type), true);
  InventoryDataStore::WriteSelectedModelPref(model.GetModelId());
  selectedModelSerializable = &model;
  return true;
}

void InventoryManager::ReleaseAllMemory() {
  if (!RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::RELEASE_ASSETS, false, true)) return;
  for (ItemSerializable* item : GetItemList()) item->ReleaseMemory();
  for (ModelSerializable* model : GetModelList()) model->ReleaseMemory();
}

// With no selected model the snapshot still has an entry for every slot, filled with the user's
// default items and the default model's id. The skin is read through GetOutfitSkin, the other
// slots through GetOutfitFromPref.
UserActiveGameState InventoryManager::GetUserActiveGameState() {
  UserActiveGameState state;
  ModelSerializable* model = selectedModelSerializable;
  state.modelId = model ? model->GetModelId() : InventoryUtility::GetDefaultModel();
  for (ItemType type : kSnapshotSlots) {
    ItemId id = InventoryUtility::GetUserDefaultItem(type);
    if (model) id = type == ItemType::SKIN ? model->GetOutfitSkin(true) : model->GetOutfitFromPref(type);
    state.itemInfoList.push_back({type, id});
  }
  return state;
}

// A slot missing from the state is reported as EMPTY. PET is part of the snapshot but not of these
// parameters. Bag and necklace share one custom string: the slot name and item name of the bag,
// then those of the necklace, with a slash between the pairs.
Params InventoryManager::BuildItemsParams(const UserActiveGameState& state) const {
  auto worn = [&state](ItemType type) {
    for (const ItemInfo& info : state.itemInfoList)
      if (info.itemType == type) return info.itemId;
    return ItemId::EMPTY;
  };
  Params params;
  for (ItemType type : {ItemType::SKIN, ItemType::HEELS, ItemType::HATS, ItemType::BRACELETS})
    params.Set(engine::EnumName(type), engine::EnumName(worn(type)));
  params.CustomString(engine::Format("{0}_{1} / {2}_{3}", engine::EnumName(ItemType::BAGS),
                                     engine::EnumName(worn(ItemType::BAGS)), engine::EnumName(ItemType::NECKLACE),
                                     engine::EnumName(worn(ItemType::NECKLACE))));
  return params;
}

Params InventoryManager::GetUserItemsParams() {
  if (!selectedModelSerializable) {
    LogAnalyticsFailure("no selected model");
    Params failed;
    failed.Set("Fail", -1);
    return failed;
  }
  return BuildItemsParams(GetUserActiveGameState());
}

// An empty cache counts as a change, so the first successful call after Initialize sends. Later
// calls compare slot by slot: if only the hat differs, the event goes out, and a repeated call
// finds the new hat cached and returns false. The modelId is not compared.
bool InventoryManager::CheckAndSendAnalytics(EventName eventName) {
  if (!selectedModelSerializable) {
    LogAnalyticsFailure("no selected model");
    return false;
  }
  UserActiveGameState state = GetUserActiveGameState();
  bool changed = !cacheUserActiveGameState_;
  if (cacheUserActiveGameState_) {
    for (const ItemInfo& info : state.itemInfoList) {
      const ItemInfo* remembered = InventoryUtility::GetItemTypeState(*cacheUserActiveGameState_, info.itemType);
      // Returning here leaves the cached snapshot as it was.
      if (!remembered) {
        LogAnalyticsFailure("no remembered " + engine::EnumName(info.itemType));
        return false;
      }
      changed = changed || remembered->itemId != info.itemId;
    }
  }
  if (changed) {
    const int level = GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 1;
    EventUtility::Event(eventName, level, BuildItemsParams(state));
  }
  // This must stay after the event, because the move takes the contents of state, which
  // BuildItemsParams reads.
  cacheUserActiveGameState_ = std::move(state);
  return changed;
}

}  // namespace pruxa
