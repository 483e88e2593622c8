#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventName.h"
#include "game/core/Params.h"
#include "game/economy/InventoryDataStore.h"
#include "game/economy/InventoryIds.h"
#include "game/economy/UserActiveGameState.h"

namespace pruxa {

// Every item and model the game knows, what the player owns of them, each model's outfit and the selected
// model. Ready after Initialize, which the start chain calls once.
class InventoryManager : public engine::Component {
  ENGINE_TYPE(InventoryManager)
 public:
  static constexpr const char* kTag = "[INVENTORY_MANAGER] ";
  static inline engine::Ref<InventoryManager> Instance;

  InventoryDataStore inventoryDataStore;  // its InventoryData defaults to the packed definitions

  void Awake() override;
  // Builds the inventory, migrates old shop saves once, unlocks connected items, sends the outfit analytics.
  void Initialize();
  bool Initialized() const { return inventoryDataStore.IsInitialized(); }

  ItemSerializable* GetItem(ItemId id) const;
  ModelSerializable* GetModel(ModelId id) const;
  std::vector<ItemSerializable*> GetItemList() const;
  std::vector<ModelSerializable*> GetModelList() const;
  std::vector<ItemSerializable*> GetItemListWhere(const std::function<bool(const ItemSerializable&)>& predicate) const;
  std::vector<ModelSerializable*> GetModelListWhere(const std::function<bool(const ModelSerializable&)>& predicate) const;
  ItemSerializable* GetItemWhere(const std::function<bool(const ItemSerializable&)>& predicate) const;
  ModelSerializable* GetModelWhere(const std::function<bool(const ModelSerializable&)>& predicate) const;
  void ApplyOperationToItems(const std::function<void(ItemSerializable&)>& action);
  // A model whose operation throws is logged and the next one follows.
  void ApplyOperationToModels(const std::function<void(ModelSerializable&)>& action);
  std::vector<ItemId> GetConnectedItemsList(ItemId id) const;
  void SaveItem(ItemId id, const ItemProgressPref& record);
  void SaveModel(ModelId id, const ModelProgressPref& progress, const ModelOutfitPref& outfit);
  ModelSerializable* GetSelectedModel() const { return selectedModelSerializable; }
  // Switches the selected model; she takes the old model's heels, accessories and pet, never her skin.
  bool SelectModel(ModelSerializable& model);
  // Releases every loaded picture, only when the remote switch allows it.
  void ReleaseAllMemory();

  // A new snapshot of the selected model: SKIN, HEELS, BAGS, NECKLACE, BRACELETS, HATS, PET.
  UserActiveGameState GetUserActiveGameState();
  // Sends `eventName` when the outfit differs from the one of the previous call; returns whether it did.
  bool CheckAndSendAnalytics(EventName eventName);
  // The worn skin, heels, hat and bracelet by type name, and "type_id / type_id" of bag and necklace.
  Params GetUserItemsParams();

  ModelSerializable* selectedModelSerializable = nullptr;  // owned by the store

 private:
  void AdaptSeparateItems();
  Params BuildItemsParams(const UserActiveGameState& state) const;

  std::optional<UserActiveGameState> cacheUserActiveGameState_;
};

}  // namespace pruxa
