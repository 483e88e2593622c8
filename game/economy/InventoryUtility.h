#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/Params.h"
#include "game/economy/InventoryIds.h"
#include "game/economy/UserActiveGameState.h"
#include "game/services/AudioType.h"

namespace pruxa {

class InventoryManager;
class ItemSerializable;
class ModelSerializable;

// Helpers over outfit snapshots and the inventory's defaults.
class InventoryUtility {
 public:
  static constexpr ItemType JEWEL_TYPE_LIST[] = {ItemType::BRACELETS, ItemType::HATS, ItemType::BAGS,
                                                 ItemType::NECKLACE};

  static void Initialize(InventoryManager& manager);
  // The snapshot's own entry of that type (writes reach the snapshot), or none.
  static ItemInfo* GetItemTypeState(UserActiveGameState& state, ItemType type);
  // The item worn when a slot holds nothing of its own.
  static ItemId GetUserDefaultItem(ItemType type);
  static ItemInfo GetItemInfo(ItemType type, ItemId id) { return {type, id}; }
  // Hat, bag, necklace and bracelets are all their empty items.
  static bool IsJewelsEmpty(UserActiveGameState& state);
  static ModelId GetDefaultModel() { return ModelId::Emma; }
  // The music of the worn skin; None when it has none (or there is no inventory).
  static AudioType GetActiveBodyMusic();
  static bool IsPetSelected();
  // During the Halloween campaign the snapshot becomes the campaign outfit; the saved outfit stays.
  static void TryUpdateToDirectSalesState(UserActiveGameState& state);

  // Analytics parameters of an item or model (by her default skin's price); `gemCostOverride` -1 keeps the price.
  static Params GetItemSerializableParams(const ItemSerializable& item, int gemCostOverride);
  static Params GetModelSerializableParams(const ModelSerializable& model, int gemCostOverride);
  static void SetParamWatchedAd(Params& params, int value);

  // The selected model's next upgrade, a skin or her room, unless the room upgrade screen says she is at her
  // maximum; the caller goes on when the returned delayed call completes.
  static engine::Tween UpgradeRoomAction();
  static constexpr float RoomUpgradeDelay = 0.3f;  // the zoom's head start

 private:
  static InventoryManager* Manager();
};

}  // namespace pruxa
