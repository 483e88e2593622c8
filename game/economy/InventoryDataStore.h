#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/economy/InventoryDataSo.h"
#include "game/economy/InventoryRecords.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/ModelSerializable.h"
#include "game/economy/RemoteInventory.h"

namespace pruxa {

class InventoryManager;

using ItemDict = engine::OrderedMap<ItemId, std::unique_ptr<ItemSerializable>>;
using ModelDict = engine::OrderedMap<ModelId, std::unique_ptr<ModelSerializable>>;

// The runtime items and models, built from the catalogue, the definitions and the player's saves, and the
// readers and writers of those saves (one preference key per record).
class InventoryDataStore {
 public:
  static constexpr const char* kTag = "[INVENTORY_DATA_STORE] ";
  static constexpr const char* ITEM_PREF_PREFIX = "item_";
  static constexpr const char* MODEL_PREF_PREFIX = "model_";
  static constexpr const char* MODEL_OUTFIT_PREF_PREFIX = "model_outfit_";
  static constexpr const char* SELECTED_MODEL_PREF_PREFIX = "selected_model";

  engine::Ref<InventoryDataSo> InventoryData;

  InventoryDataStore() = default;
  // A copy (a cloned manager) takes the definitions only; it builds its own records when initialized.
  InventoryDataStore(const InventoryDataStore& other) : InventoryData(other.InventoryData) {}
  InventoryDataStore& operator=(const InventoryDataStore& other) {
    if (this != &other) *this = InventoryDataStore(other);
    return *this;
  }
  InventoryDataStore(InventoryDataStore&&) = default;
  InventoryDataStore& operator=(InventoryDataStore&&) = default;

  // Builds every runtime record and selects the saved model (or a fallback).
  void Initialize(InventoryManager& manager);
  bool IsInitialized() const { return isInitialized_; }
  ItemDict& GetItemSerializableDict() { return items_; }
  const ItemDict& GetItemSerializableDict() const { return items_; }
  ModelDict& GetModelSerializableDict() { return models_; }
  const ModelDict& GetModelSerializableDict() const { return models_; }
  const std::vector<ItemSo>& GetItemSoList() const;
  const std::vector<ModelSo>& GetModelSoList() const;

  static std::string GetItemPrefKey(ItemId id);
  static std::string GetModelPrefKey(ModelId id);
  static std::string GetModelOutfitPrefKey(ModelId id);
  static std::string GetSelectedModelPrefKey() { return SELECTED_MODEL_PREF_PREFIX; }

  // An absent save is nullopt; text that does not parse is logged and is a blank (unlocked) item record, or
  // nullopt for a model's records.
  static std::optional<ItemProgressPref> ReadItemProgressPref(ItemId id);
  static std::optional<ModelProgressPref> ReadModelProgressPref(ModelId id);
  static std::optional<ModelOutfitPref> ReadModelOutfitPref(ModelId id);
  static ModelId ReadSelectedModelPref();

  static bool WriteItemProgressPref(ItemId id, const ItemProgressPref& record);
  static bool WriteModelProgressPref(ModelId id, const ModelProgressPref& record);
  static bool WriteModelOutfitPref(ModelId id, const ModelOutfitPref& record);
  static bool WriteSelectedModelPref(ModelId id);

 private:
  void SelectStartModel();

  std::optional<RemoteInventorySerializable> remoteInventorySerializable_;
  bool isInitialized_ = false;
  ItemDict items_;
  ModelDict models_;
};

}  // namespace pruxa
