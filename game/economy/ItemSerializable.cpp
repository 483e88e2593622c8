/*
 * Keeps one item's saved record in step with its unlock, ad count and wearing. Changes are made in
 * memory first and then pass through OnItemUpdate, which saves the record through the manager and
 * tells the listeners. The cost object is given callbacks into the item, so it can unlock or
 * select the item itself. Wearing is delegated to a model's SetOutfit, since the outfit belongs to
 * the model and not to the item.
 */
#include "game/economy/ItemSerializable.h"

#include <algorithm>

#include "engine/assets/AddressLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/economy/ModelSerializable.h"

namespace pruxa {

namespace {
int LevelNumber() { return GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 1; }
}  // namespace

ItemSerializable::ItemSerializable(RemoteItemSerializable remote, ItemProgressPref pref, ItemSo so,
                                   InventoryManager& manager)
    : remote_(std::move(remote)), pref_(pref), itemSo_(std::move(so)), manager_(&manager) {
  // The callbacks capture this, so the item must stay at one address for as long as its cost is
  // used; the deleted copy operations help to keep it there.
  remote_.itemCost.Initialize([this] { return GetCurrentAdCount(); }, [this](int count) { SetAdCount(count, true); },
                              [this] { IncrementAdCount(true); }, [this] { Unlock(true, true, true, -1); },
                              [this] { UnlockAndSelectItem(true, -1); });
}

std::string ItemSerializable::GetItemName() const {
  return remote_.itemName.empty() ? engine::EnumName(remote_.itemId) : remote_.itemName;
}

bool ItemSerializable::IsOfferType(OfferType type) const {
  return std::find(remote_.offerTypeList.begin(), remote_.offerTypeList.end(), type) != remote_.offerTypeList.end();
}

ModelId ItemSerializable::GetConnectedModel() const {
  const ItemType type = GetItemType();
  return type == ItemType::SKIN || type == ItemType::PET ? itemSo_.GetConnectedModel() : ModelId::Empty;
}

void ItemSerializable::OnItemUpdate(bool updateItem) {
  // With false both the save and the event are left to the caller, which lets several changes end
  // in one update.
  if (!updateItem) return;
  manager_->SaveItem(GetItemId(), pref_);
  OnItemChanged.Raise(*this);
}

bool ItemSerializable::Unlock(bool updateItem, bool sendEvent, bool timeStamp, int gemCostOverride) {
  pref_.isLocked = false;
  // A stored 0 means not stamped yet. Milliseconds become seconds with the fraction kept: 1500 ms
  // is 1.5.
  if (timeStamp && pref_.unlockedTimestamp == 0)
    pref_.unlockedTimestamp = static_cast<double>(engine::Clock::Current().UnixTimeMs()) / 1000.0;
  OnItemUpdate(updateItem);
  if (sendEvent) {
    EventUtility::Event(EventName::INVENTORY_UNLOCK_ITEM, LevelNumber(),
                        InventoryUtility::GetItemSerializableParams(*this, gemCostOverride));
    const ModelId owner = GetConnectedModel();
    const ModelSerializable* model = owner != ModelId::Empty ? manager_->GetModel(owner) : nullptr;
    // The first skin of a model stands for the model itself, so its unlock is reported a second
    // time as a model unlock.
    if (model && model->GetModelDefaultSkinItemId() == GetItemId())
      EventUtility::Event(EventName::INVENTORY_UNLOCK_MODEL, LevelNumber(),
                          InventoryUtility::GetModelSerializableParams(*model, gemCostOverride));
  }
  return true;
}

void ItemSerializable::IncrementAdCount(bool updateItem) {
  ++pref_.currentAdCount;
  OnItemUpdate(updateItem);
}

void ItemSerializable::SetAdCount(int count, bool updateItem) {
  pref_.currentAdCount = count;
  OnItemUpdate(updateItem);
}

bool ItemSerializable::SelectItem(bool updateItem, bool sendEvent) {
  const ItemType type = GetItemType();
  if (pref_.isLocked) {
    engine::Log::Error(std::string(kTag) +
                       engine::Format("[{0}:{1}]", engine::EnumName(type), engine::EnumName(GetItemId())) +
                       " Unlock First");
    return false;
  }
  // Everything but a skin goes on the selected model; a skin goes to the model that lists it,
  // which may be another one.
  ModelSerializable* target = manager_->GetSelectedModel();
  if (type == ItemType::SKIN) {
    const ItemId id = GetItemId();
    target = manager_->GetModelWhere([id](const ModelSerializable& m) {
      return std::find(m.GetSkinList().begin(), m.GetSkinList().end(), id) != m.GetSkinList().end();
    });
  }
  // A skin that no model lists leaves target null and fails here.
  if (!target || !target->SetOutfit(type, GetItemId(), true)) {
    engine::Log::Error(engine::Format("[{0}:{1}]", engine::EnumName(type), engine::EnumName(GetItemId())) +
                       " Selection Failed");
    return false;
  }
  if (target != manager_->GetSelectedModel()) {
    engine::Log::Info(std::string(kTag) + engine::Format("Selected Model Updated {0}", engine::EnumName(target->GetModelId())));
    target->SelectModel(true, sendEvent);
  }
  // Wearing changes nothing in this record; the update is what lets the item's listeners notice.
  OnItemUpdate(updateItem);
  if (sendEvent)
    EventUtility::Event(EventName::INVENTORY_SELECT_ITEM, LevelNumber(),
                        InventoryUtility::GetItemSerializableParams(*this, -1));
  return true;
}

bool ItemSerializable::UnlockAndSelectItem(bool updateItem, int gemCostOverride) {
  // The item's save is held back until wearing has been tried, but the unlock event is sent and
  // the time stamped already here.
  Unlock(false, true, true, gemCostOverride);
  if (!SelectItem(false, false)) {
    // Whatever paid for the unlock has been taken: the unlock is kept although wearing failed.
    OnItemUpdate(true);
    return false;
  }
  OnItemUpdate(updateItem);
  return true;
}

engine::AsyncOp<engine::Sprite>& ItemSerializable::GetSpriteLoader() {
  // The returned reference is valid until ReleaseMemory, after which the next call starts a fresh
  // load.
  if (!spriteLoader_) spriteLoader_ = engine::AddressLoader::LoadAsync(itemSo_.GetItemSprite());
  return *spriteLoader_;
}

void ItemSerializable::ReleaseMemory() {
  if (!spriteLoader_) return;
  engine::AddressLoader::Release(*spriteLoader_);
  spriteLoader_.reset();
}

}  // namespace pruxa
