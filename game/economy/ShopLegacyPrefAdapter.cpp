/*
 * Moves a player's state from the older shop's preferences into the inventory in one pass.
 * TransformUserPref asks IsLegacyUser first, then unlocks items, copies ad counts, selects the
 * worn items and sets the marker that stops a second pass. The old keys are the names of the
 * legacy enums, reached by casting today's ids, so the numbers on both sides must agree.
 */
#include "game/economy/ShopLegacyPrefAdapter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/ModelSerializable.h"

namespace pruxa {

namespace {
void Info(const std::string& message) { engine::Log::Info(ShopLegacyPrefAdapter::kTag + message); }
}  // namespace

std::string ShopLegacyPrefAdapter::GetMarkerKey() {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::PREF_TRANSFER_KEY, kDefaultTransferKey, true);
}

// A missing key reads as 1, so an item the older shop never stored counts as locked.
bool ShopLegacyPrefAdapter::IsItemLocked(ItemId id) { return VurnPrefAdapter::GetInt(GetLegacyKey(id), 1) == 1; }

bool ShopLegacyPrefAdapter::IsLegacyUser() {
  return !IsItemLocked(static_cast<ItemId>(LegacyItemId::ShopItem_01)) && VurnPrefAdapter::GetInt(GetMarkerKey(), 0) == 0;
}

int ShopLegacyPrefAdapter::GetAdStatus(ItemId id) { return VurnPrefAdapter::GetInt(kAdStatusPrefix + GetLegacyKey(id), 0); }

ItemId ShopLegacyPrefAdapter::GetSelectedItemId(ItemType type) {
  const std::string text = VurnPrefAdapter::GetString(GetLegacySlotKey(type), "EMPTY");
  // The cast keeps the number: a stored "ShopItem_118" becomes item 1004.
  const auto legacy = engine::EnumParseNameOrNumber<LegacyItemId>(text);
  return legacy ? static_cast<ItemId>(*legacy) : ItemId::EMPTY;
}

void ShopLegacyPrefAdapter::TransformUserPref(InventoryManager& manager, const std::vector<ItemSerializable*>& items) {
  if (!IsLegacyUser()) return;
  Info("Legacy User, transforming");
  for (ItemSerializable* item : items) {
    const ItemId id = item->GetItemId();
    if (!IsItemLocked(id)) {
      item->Unlock(true, true, true, -1);
      if (item->GetItemType() == ItemType::SKIN) {
        // The skin does not lead to its model here, so the first model whose skin list holds the
        // id is unlocked with it.
        ModelSerializable* model = manager.GetModelWhere([id](const ModelSerializable& m) {
          return std::find(m.GetSkinList().begin(), m.GetSkinList().end(), id) != m.GetSkinList().end();
        });
        if (model) model->Unlock(true, true, true);
      }
    }
    // Zero also stands for a missing counter, so it is not written over the item's present ad
    // count.
    if (const int ads = GetAdStatus(id); ads != 0) item->GetCost().SetAdCount(ads);
  }
  for (ItemType slot : {ItemType::SKIN, ItemType::HEELS, ItemType::BAGS, ItemType::NECKLACE, ItemType::BRACELETS,
                        ItemType::HATS})
    if (ItemSerializable* worn = manager.GetItem(GetSelectedItemId(slot))) worn->SelectItem(true, true);
  // Set after all the other steps: a run cut short before this leaves the marker unset, and the
  // next call repeats the transfer.
  VurnPrefAdapter::SetInt(GetMarkerKey(), 1);
  VurnPrefAdapter::Save();
  Info("Legacy User, transformed");
}

}  // namespace pruxa
