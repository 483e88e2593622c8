#include "game/shop/screen/ShopManager.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/GameConstants.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/SortUtility.h"
#include "game/gameplay/pet/PetManager.h"
#include "game/shop/screen/ShopRandomPriceHandler.h"
#include "game/shop/screen/ShopRemoteReader.h"

namespace pruxa {

void ShopManager::Awake() { ClaimInstance(this, Instance); }

void ShopManager::OpenSections() {
  ShopRemoteReader::ReadShopRemoteJson();
  InitializeSectionDataList();
}

std::vector<ItemType> ShopManager::SetDataList(std::span<const ItemType> pages) {
  std::vector<ItemType> kept(pages.begin(), pages.end());
  // In the shared layout hats, bags and bracelets live on the necklace page.
  if (!GameConstants::IsSeperated())
    std::erase_if(kept, [](ItemType t) { return t == ItemType::HATS || t == ItemType::BAGS || t == ItemType::BRACELETS; });
  if (!PetManager::ArePetsEnabled()) std::erase(kept, ItemType::PET);
  return kept;
}

int ShopManager::SetCost(ItemType type, RareType rarity) {
  const int random = ShopRandomPriceHandler::GetRemotePrice(rarity, type, ShopRandomPriceHandler::GetCurrentLevel(rarity, type));
  if (random != 0) return random;
  const RemoteShopSectionSerializable* row = ShopRemoteReader::GetPageSectionConfig(type, rarity);
  return row ? row->cost : 0;
}

std::vector<ShopSectionData>& ShopManager::InitializeSectionDataList() {
  if (_sectionDataList) return *_sectionDataList;
  std::vector<ShopSectionData> sections;
  for (ItemType page : SetDataList(kPageOrder)) {
    for (RareType rarity : kRarityOrder) {
      const RemoteShopSectionSerializable* row = ShopRemoteReader::GetPageSectionConfig(page, rarity);
      if (!row) {
        engine::Log::Error(engine::Format("Section Data Not Found {0}:{1}, passing", engine::EnumName(page),
                                          engine::EnumName(rarity)));
        continue;
      }
      sections.emplace_back(page, rarity, row->sectionOfferType, SetCost(page, rarity));
    }
  }
  if (InventoryManager* inventory = InventoryManager::Instance.Get())
    inventory->ApplyOperationToItems([&sections](ItemSerializable& item) {
      for (ShopSectionData& section : sections)
        if (section.IsIncluded(item)) section.AddItemSerializableList(item);
    });
  SortSections(sections);
  _sectionDataList = std::move(sections);
  return *_sectionDataList;
}

void ShopManager::SortSections(std::vector<ShopSectionData>& list) {
  if (!RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IS_P1_SORTING_ENABLED, false, true)) return;
  const SortUtility& order = SortUtility::Get(SortUtilityType::P1);
  const std::function<int(ItemSerializable* const&, ItemSerializable* const&)> compare =
      [&order](ItemSerializable* const& a, ItemSerializable* const& b) { return order.OrderItem(*a, *b); };
  for (ShopSectionData& section : list) SortUtility::InsertionSort(&section.GetItemSerializableList(), compare);
}

ShopSectionData* ShopManager::GetSection(ItemType type, RareType rarity) {
  if (!_sectionDataList) return nullptr;
  for (ShopSectionData& section : *_sectionDataList)
    if (section.ItemType == type && section.RareType == rarity) return &section;
  return nullptr;
}

void ShopManager::UpdateCost(RareType rarity, ItemType type) {
  ShopRandomPriceHandler::OnBuyItem(rarity, type);
  const int price = ShopRandomPriceHandler::GetPrice(rarity, type);
  if (price == 0) return;
  if (ShopSectionData* section = GetSection(type, rarity)) section->SectionCost = price;
}

}  // namespace pruxa
