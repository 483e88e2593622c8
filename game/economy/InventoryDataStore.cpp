/*
 * Builds the runtime inventory from three sources: the validated catalogue says which items and
 * models exist, the definitions supply their static data, and the saved preferences supply
 * progress and outfits. Initialize fills the items before the models, then picks the starting
 * model from what was built. The item, model and outfit records are kept as JSON text, one key per
 * record, and pass through two shared templates that log unreadable text and failed writes.
 */
#include "game/economy/InventoryDataStore.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryRemoteReader.h"
#include "game/economy/InventoryUtility.h"

namespace pruxa {

namespace {
void LogFailure(const std::string& message, const std::string& key) {
  engine::Log::Error(InventoryDataStore::kTag + message + " " + key);
}

// nullopt for an absent key; `onFailure` for text that does not parse (logged).
template <class T>
std::optional<T> ReadRecord(const std::string& key, std::optional<T> onFailure) {
  // The empty default makes a missing key and an empty saved text look the same: both give nullopt
  // without a log line.
  const std::string text = VurnPrefAdapter::GetString(key, "");
  if (text.empty()) return std::nullopt;
  auto parsed = engine::JsonUtility::FromJson<T>(text);
  if (!parsed) {
    LogFailure(parsed.error().message, key);
    return onFailure;
  }
  return std::move(*parsed);
}

// A std::exception thrown while serializing or storing becomes a log line and false, so callers
// need no try block.
template <class T>
bool WriteRecord(const std::string& key, const T& record) {
  try {
    VurnPrefAdapter::SetString(key, engine::JsonUtility::ToJson(record));
    return true;
  } catch (const std::exception& e) {
    LogFailure(e.what(), key);
    return false;
  }
}

// The list getters return references, so the case without definitions needs empty vectors that
// outlive the call.
const std::vector<ItemSo> kNoItems;
const std::vector<ModelSo> kNoModels;
}  // namespace

std::string InventoryDataStore::GetItemPrefKey(ItemId id) { return ITEM_PREF_PREFIX + engine::EnumName(id); }
std::string InventoryDataStore::GetModelPrefKey(ModelId id) { return MODEL_PREF_PREFIX + engine::EnumName(id); }
std::string InventoryDataStore::GetModelOutfitPrefKey(ModelId id) { return MODEL_OUTFIT_PREF_PREFIX + engine::EnumName(id); }

std::optional<ItemProgressPref> InventoryDataStore::ReadItemProgressPref(ItemId id) {
  return ReadRecord<ItemProgressPref>(GetItemPrefKey(id), ItemProgressPref{});
}
std::optional<ModelProgressPref> InventoryDataStore::ReadModelProgressPref(ModelId id) {
  return ReadRecord<ModelProgressPref>(GetModelPrefKey(id), std::nullopt);
}
std::optional<ModelOutfitPref> InventoryDataStore::ReadModelOutfitPref(ModelId id) {
  return ReadRecord<ModelOutfitPref>(GetModelOutfitPrefKey(id), std::nullopt);
}
// A number that matches no built model is dealt with in SelectStartModel, whose lookup then finds
// nothing and moves on to the default.
ModelId InventoryDataStore::ReadSelectedModelPref() {
  return static_cast<ModelId>(VurnPrefAdapter::GetInt(SELECTED_MODEL_PREF_PREFIX, static_cast<int>(ModelId::Emma)));
}

bool InventoryDataStore::WriteItemProgressPref(ItemId id, const ItemProgressPref& record) {
  return WriteRecord(GetItemPrefKey(id), record);
}
bool InventoryDataStore::WriteModelProgressPref(ModelId id, const ModelProgressPref& record) {
  return WriteRecord(GetModelPrefKey(id), record);
}
bool InventoryDataStore::WriteModelOutfitPref(ModelId id, const ModelOutfitPref& record) {
  return WriteRecord(GetModelOutfitPrefKey(id), record);
}
bool InventoryDataStore::WriteSelectedModelPref(ModelId id) {
  VurnPrefAdapter::SetInt(SELECTED_MODEL_PREF_PREFIX, static_cast<int>(id));
  return true;
}

const std::vector<ItemSo>& InventoryDataStore::GetItemSoList() const {
  return InventoryData ? InventoryData->ItemSoList : kNoItems;
}
const std::vector<ModelSo>& InventoryDataStore::GetModelSoList() const {
  return InventoryData ? InventoryData->ModelSoList : kNoModels;
}

void InventoryDataStore::Initialize(InventoryManager& manager) {
  items_.Clear();
  models_.Clear();
  remoteInventorySerializable_.reset();
  const InventoryDataSo* data = InventoryData.Get();
  if (!data) engine::Log::Error(std::string(kTag) + "No item and model definitions: the inventory is empty");
  // Without definitions the catalogue stays unset, so the loops below can use data without a null
  // check of their own.
  if (data) remoteInventorySerializable_ = InventoryRemoteReader::ReadAndValidate(*data);
  if (remoteInventorySerializable_) {
    for (const RemoteItemSerializable& entry : remoteInventorySerializable_->itemList) {
      const ItemSo* so = data->GetItemSo(entry.itemId);
      if (!so) continue;
      const ItemProgressPref pref = ReadItemProgressPref(so->itemId).value_or(ItemProgressPref::Locked());
      items_[so->itemId] = std::make_unique<ItemSerializable>(entry, pref, *so, manager);
    }
    for (const RemoteModelSerializable& entry : remoteInventorySerializable_->modelList) {
      const ModelSo* so = data->GetModelSo(entry.modelId);
      if (!so) continue;
      const ModelProgressPref progress = ReadModelProgressPref(so->modelId).value_or(ModelProgressPref{});
      std::optional<ModelOutfitPref> outfit = ReadModelOutfitPref(so->modelId);
      // Only a model without a readable outfit gets the default one. The items are already built
      // at this point, so the default heels, accessories and pet can be unlocked here; those the
      // catalogue left out are skipped.
      if (!outfit) {
        outfit = ModelOutfitPref::Default();
        for (const ItemInfo& info : outfit->itemInfoList)
          if (info.itemType != ItemType::SKIN)
            if (std::unique_ptr<ItemSerializable>* item = items_.Find(info.itemId)) (*item)->Unlock(true, false, false, -1);
      }
      models_[so->modelId] = std::make_unique<ModelSerializable>(entry, progress, std::move(*outfit), *so, manager);
    }
  }
  // Set even when there are no definitions, so an empty inventory still counts as initialized.
  isInitialized_ = true;
  SelectStartModel();
}

// Tries the saved model, then the default one, then the first one built. A saved model that the
// catalogue has since excluded is not in models_, so Find gives null and the default is tried.
// With no models at all the throw is caught below and logged, and nothing is selected.
void InventoryDataStore::SelectStartModel() {
  try {
    std::unique_ptr<ModelSerializable>* model = models_.Find(ReadSelectedModelPref());
    if (!model) model = models_.Find(InventoryUtility::GetDefaultModel());
    // Without the default model too (excluded remotely), the first model keeps the game dressed.
    if (!model && !models_.Empty()) model = &models_.begin()->second;
    if (!model) throw std::runtime_error("no model to select");
    (*model)->UnlockAndSelectModel(true, false, false);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(kTag) + e.what());
  }
}

}  // namespace pruxa
