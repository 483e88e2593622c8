/*
 * Finds the inventory to ask, edits outfit snapshots in place, builds the analytics parameters of
 * items and models, and runs the upgrade of the selected model. Most lookups try the linked
 * manager first and the global instance otherwise; the music and pet queries give a neutral answer
 * when there is neither. Items and models share one price helper. A room upgrade zooms the camera
 * first, raises the level after a delay and then sets the room again.
 */
#include "game/economy/InventoryUtility.h"

#include "engine/core/Enum.h"
#include "engine/core/Statics.h"
#include "game/economy/DSManager.h"
#include "game/economy/InventoryManager.h"
#include "engine/tween/Tweens.h"
#include "game/core/ProgressionManager.h"
#include "game/economy/ModelSerializable.h"
#include "game/shop/rooms/RoomManager.h"
#include "game/shop/rooms/RoomUpgradeUiController.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/popups/ConfettiUiController.h"

namespace pruxa {

namespace {
engine::Ref<InventoryManager> g_manager;
engine::StaticReset reset([] { g_manager = nullptr; });

// The price part of the item and model parameters.
void AddCostParams(Params& params, const Cost& cost, int watchedAds, int gemCostOverride) {
  const CostType type = cost.GetCostType();
  params.Set("costType", engine::EnumName(type));
  // Stays -1 in costAmount for a cost type that is neither GEM nor AD.
  int amount = -1;
  if (type == CostType::GEM) {
    // Only -1 means no override, so an override of 0 is reported as a price of 0.
    amount = gemCostOverride != -1 ? gemCostOverride : cost.GetGemCost();
  } else if (type == CostType::AD) {
    amount = cost.GetAdCost();
    params.Set("watchedAd", watchedAds);
    // The ads still to watch, not the full price: 5 ads with 2 watched gives requiredAd 3 and
    // costAmount 5.
    params.Set("requiredAd", amount - watchedAds);
  }
  params.Set("costAmount", amount);
}
}  // namespace

void InventoryUtility::Initialize(InventoryManager& manager) { g_manager = &manager; }

InventoryManager* InventoryUtility::Manager() {
  if (InventoryManager* linked = g_manager.Get()) return linked;
  return InventoryManager::Instance.Get();
}

// The first entry of the type wins. The pointer leads into itemInfoList, so it must not be kept
// across an insertion there.
ItemInfo* InventoryUtility::GetItemTypeState(UserActiveGameState& state, ItemType type) {
  for (ItemInfo& info : state.itemInfoList)
    if (info.itemType == type) return &info;
  return nullptr;
}

ItemId InventoryUtility::GetUserDefaultItem(ItemType type) {
  // Item types 1 to 10 in order.
  static constexpr int kDefaults[] = {13, 100, 100, 100, 501, 100, 328, 312, 329, 331};
  // The table starts at type 1, hence the shift by one: type 5 reads index 4 and gives 501, while
  // type 0 or 11 gives EMPTY.
  const int t = static_cast<int>(type);
  if (t >= 1 && t <= 10) return static_cast<ItemId>(kDefaults[t - 1]);
  return ItemId::EMPTY;
}

bool InventoryUtility::IsJewelsEmpty(UserActiveGameState& state) {
  auto holds = [&state](ItemType type, ItemId id) {
    // A slot missing from the snapshot does not count as empty and makes the whole answer false.
    const ItemInfo* info = GetItemTypeState(state, type);
    return info && info->itemId == id;
  };
  return holds(ItemType::HATS, ItemId::ShopItem_000) && holds(ItemType::BAGS, ItemId::EmptyBag) &&
         holds(ItemType::NECKLACE, ItemId::EmptyNecklace) && holds(ItemType::BRACELETS, ItemId::EmptyBracelet);
}

AudioType InventoryUtility::GetActiveBodyMusic() {
  InventoryManager* inventory = Manager();
  if (!inventory || !inventory->GetSelectedModel()) return AudioType::None;
  // Asking with true can change state: when the inventory has no item for the worn skin, the
  // default skin is unlocked and put on before its music is read.
  const ItemSerializable* skin = inventory->GetItem(inventory->GetSelectedModel()->GetOutfitSkin(true));
  return skin ? skin->GetMusicId() : AudioType::None;
}

bool InventoryUtility::IsPetSelected() {
  InventoryManager* inventory = Manager();
  if (!inventory || !inventory->GetSelectedModel()) return false;
  return inventory->GetSelectedModel()->GetOutfitPet() != ItemId::DefaultPet;
}

void InventoryUtility::TryUpdateToDirectSalesState(UserActiveGameState& state) {
  if (DSManager::GetInstance().type != DSType::Halloween) return;
  state.modelId = ModelId::Liz;
  const ItemInfo outfit[] = {{ItemType::SKIN, ItemId::LizWitch},          {ItemType::HEELS, ItemId::LizWitchShoe},
                             {ItemType::HATS, ItemId::WitchHat},          {ItemType::BAGS, ItemId::EmptyBag},
                             {ItemType::NECKLACE, ItemId::EmptyNecklace}, {ItemType::BRACELETS, ItemId::EmptyBracelet}};
  // Slots outside this list, such as the pet, are kept. Each round looks its slot up anew because
  // push_back can move the entries.
  for (const ItemInfo& item : outfit) {
    if (ItemInfo* slot = GetItemTypeState(state, item.itemType))
      slot->itemId = item.itemId;
    else
      state.itemInfoList.push_back(item);
  }
}

Params InventoryUtility::GetItemSerializableParams(const ItemSerializable& item, int gemCostOverride) {
  Params params;
  params.Set("id", engine::EnumName(item.GetItemId()));
  params.Set("itemType", engine::EnumName(item.GetItemType()));
  AddCostParams(params, item.GetCost(), item.GetCurrentAdCount(), gemCostOverride);
  return params;
}

Params InventoryUtility::GetModelSerializableParams(const ModelSerializable& model, int gemCostOverride) {
  Params params;
  params.Set("id", engine::EnumName(model.GetModelId()));
  if (const ItemSerializable* skin = model.GetDefaultSkinItem())
    AddCostParams(params, skin->GetCost(), skin->GetCurrentAdCount(), gemCostOverride);
  return params;
}

void InventoryUtility::SetParamWatchedAd(Params& params, int value) {
  // Relies on costAmount from the price helper: with 5 stored, a value of 3 gives requiredAd 2.
  const int* amount = params.IntVals().Find("costAmount");
  params.Set("watchedAd", value);
  params.Set("requiredAd", (amount ? *amount : 0) - value);
}

namespace {

// Raises the selected model one level with the confetti, unless there is no upgrade screen to ask or it says she
// is at her maximum; whether she was raised.
bool UpgradeSelectedModel() {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  ModelSerializable* model = inventory ? inventory->GetSelectedModel() : nullptr;
  ProgressionManager* progression = ProgressionManager::Instance.Get();
  RoomUpgradeUiController* screen = UiLocator::GetUi<RoomUpgradeUiController>();
  if (!model || !progression || !screen || screen->IsMaxRoomLevel()) return false;
  if (!progression->UpgradeLevel(*model)) return false;
  if (auto* confetti = UiLocator::GetUi<ConfettiUiController>()) confetti->Play();
  return true;
}

}  // namespace

engine::Tween InventoryUtility::UpgradeRoomAction() {
  InventoryManager* inventory = Manager();
  ModelSerializable* model = inventory ? inventory->GetSelectedModel() : nullptr;
  ProgressionManager* progression = ProgressionManager::Instance.Get();
  // An empty zero-delay call still gives the caller a tween to wait for when there is nothing to
  // do.
  if (!model || !progression) return engine::Tweens::DelayedCall(0, [] {}, true);
  if (progression->GetProgressState(*model).upgradeType != ModelUpgradeType::Room) {
    UpgradeSelectedModel();
    return engine::Tweens::DelayedCall(0, [] {}, true);
  }
  if (RoomManager* rooms = RoomManager::Instance.Get()) rooms->SetZoomCamera();
  // The managers and the model are fetched again inside, since they may have changed or gone
  // during the 0.3 delay.
  return engine::Tweens::DelayedCall(RoomUpgradeDelay, [] {
    const bool upgraded = UpgradeSelectedModel();
    InventoryManager* inventory = Manager();
    ModelSerializable* model = inventory ? inventory->GetSelectedModel() : nullptr;
    RoomManager* rooms = RoomManager::Instance.Get();
    if (!model || !rooms || !ProgressionManager::Instance) return;
    // Runs even when the upgrade was refused, with upgraded false. The level is read after the
    // raise, so SetRoom gets it as it stands now.
    rooms->SetRoom(model->GetRoomId(), ProgressionManager::Instance->GetRoomLevel(*model), upgraded, false);
  });
}

}  // namespace pruxa
