#include "game/economy/InventoryManager.h"

#include "game/core/SceneSingleton.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonUtility.h"
#include "engine/text/Format.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/InventoryUtility.h"

namespace pruxa {

namespace {
constexpr const char* kOutfitPref = "ActiveGameState";
constexpr ItemType kSlots[] = {ItemType::SKIN, ItemType::HEELS, ItemType::BAGS, ItemType::NECKLACE,
                               ItemType::BRACELETS, ItemType::HATS, ItemType::PET};
}  // namespace

void InventoryManager::Awake() {
  if (!ClaimInstance(this, Instance)) return;
}

void InventoryManager::Initialize() {
  model_ = defaultModel;
  worn_.clear();
  const std::string saved = VurnPrefAdapter::GetString(kOutfitPref);
  if (!saved.empty()) {
    auto state = engine::JsonUtility::FromJson<UserActiveGameState>(saved);
    if (state) {
      model_ = state->modelId;
      for (const ItemInfo& info : state->itemInfoList) worn_[info.itemType] = info.itemId;
    } else {
      engine::Log::Error("InventoryManager: the saved outfit does not parse; the default outfit is worn");
    }
  }
  initialized_ = true;
  CheckAndSendAnalytics(EventName::SHOP_USE_SESSION_START);
}

UserActiveGameState InventoryManager::GetUserActiveGameState() const {
  UserActiveGameState state;
  state.modelId = model_;
  for (ItemType type : kSlots) {
    auto it = worn_.find(type);
    ItemId id = it != worn_.end() ? it->second : ItemId::EMPTY;
    if (type == ItemType::SKIN && (id == ItemId::EMPTY || it == worn_.end())) id = defaultSkin;
    else if (it == worn_.end()) id = InventoryUtility::GetUserDefaultItem(type);
    state.itemInfoList.push_back({type, id});
  }
  return state;
}

void InventoryManager::Wear(ItemType type, ItemId id) {
  worn_[type] = id;
  Save();
}

void InventoryManager::Save() const {
  VurnPrefAdapter::SetString(kOutfitPref, engine::JsonUtility::ToJson(GetUserActiveGameState()));
}

AudioType InventoryManager::GetItemMusic(ItemId skin) const {
  auto it = skinMusic.find(skin);
  return it == skinMusic.end() ? AudioType::None : it->second;
}

Params InventoryManager::GetUserItemsParams() const {
  Params params;
  try {
    UserActiveGameState state = GetUserActiveGameState();
    auto worn = [&](ItemType type) {
      const ItemInfo* info = InventoryUtility::GetItemTypeState(state, type);
      return info ? info->itemId : ItemId::EMPTY;
    };
    for (ItemType type : {ItemType::SKIN, ItemType::HEELS, ItemType::HATS, ItemType::BRACELETS})
      params.Set(engine::EnumName(type), engine::EnumName(worn(type)));
    params.CustomString(engine::Format("{0}_{1} / {2}_{3}", engine::EnumName(ItemType::BAGS),
                                       static_cast<int>(worn(ItemType::BAGS)), engine::EnumName(ItemType::NECKLACE),
                                       static_cast<int>(worn(ItemType::NECKLACE))));
  } catch (const std::exception& e) {
    engine::Log::Exception(e, "InventoryManager");
    params = Params();
    params.Set("Fail", -1);
  }
  return params;
}

bool InventoryManager::CheckAndSendAnalytics(EventName eventName) {
  try {
    const std::string outfit = engine::JsonUtility::ToJson(GetUserActiveGameState());
    if (lastSentOutfit_ && *lastSentOutfit_ == outfit) return false;
    lastSentOutfit_ = outfit;
    const int level = GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 1;
    EventUtility::Event(eventName, level, GetUserItemsParams());
    return true;
  } catch (const std::exception& e) {
    engine::Log::Exception(e, "InventoryManager");
    return false;
  }
}

}  // namespace pruxa
