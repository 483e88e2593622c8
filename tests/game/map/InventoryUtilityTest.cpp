/*
 * Checks how the campaign held by the DSManager singleton rewrites a player's outfit snapshot. One
 * outfit goes through TryUpdateToDirectSalesState under the KC campaign and a second, fresh one
 * under Halloween, and the slots are then read back with GetItemTypeState. The campaign type
 * outlives the test, so the old value is put back.
 */
#include <gtest/gtest.h>

#include "game/economy/DSManager.h"
#include "game/economy/InventoryUtility.h"
#include "tests/support/HeadlessWorld.h"

using namespace pruxa;

namespace {

UserActiveGameState Outfit() {
  UserActiveGameState state;
  state.modelId = ModelId::Emma;
  // The pet is the fifth entry, and the index 4 at the end of the test relies on that.
  state.itemInfoList = {{ItemType::SKIN, ItemId::Emma},
                        {ItemType::HEELS, ItemId::ShopItem_15},
                        {ItemType::BAGS, ItemId::ShopItem_201},
                        {ItemType::HATS, ItemId::ShopItem_000},
                        {ItemType::PET, ItemId::CatBlack}};
  return state;
}

TEST(InventoryUtilityTest, TheHalloweenCampaignDressesOnlyTheSnapshotInItsOutfit) {
  engine::test::HeadlessWorld hw;
  DSManager& campaign = DSManager::GetInstance();
  const DSType before = campaign.type;

  UserActiveGameState plain = Outfit();
  campaign.type = DSType::KC;
  InventoryUtility::TryUpdateToDirectSalesState(plain);
  EXPECT_EQ(engine::EnumName(plain.modelId), "Emma");
  EXPECT_EQ(InventoryUtility::GetItemTypeState(plain, ItemType::HEELS)->itemId, ItemId::ShopItem_15);

  UserActiveGameState witch = Outfit();
  campaign.type = DSType::Halloween;
  InventoryUtility::TryUpdateToDirectSalesState(witch);
  // Restored ahead of the ASSERT below, which would leave the test early on a missing slot.
  campaign.type = before;
  EXPECT_EQ(witch.modelId, ModelId::Liz);
  // The outfit has no necklace or bracelet entry, so finding the empty ones proves that the update
  // adds slots besides replacing them.
  const std::pair<ItemType, ItemId> expected[] = {
      {ItemType::SKIN, ItemId::LizWitch},          {ItemType::HEELS, ItemId::LizWitchShoe},
      {ItemType::HATS, ItemId::WitchHat},          {ItemType::BAGS, ItemId::EmptyBag},
      {ItemType::NECKLACE, ItemId::EmptyNecklace}, {ItemType::BRACELETS, ItemId::EmptyBracelet},
      {ItemType::PET, ItemId::CatBlack},  // the pet stays
  };
  for (auto [type, id] : expected) {
    ItemInfo* slot = InventoryUtility::GetItemTypeState(witch, type);
    ASSERT_NE(slot, nullptr) << engine::EnumName(type);
    EXPECT_EQ(slot->itemId, id) << engine::EnumName(type);
  }
  // The lookup hands back the snapshot's own entry.
  InventoryUtility::GetItemTypeState(witch, ItemType::PET)->itemId = ItemId::DefaultPet;
  EXPECT_EQ(witch.itemInfoList[4].itemId, ItemId::DefaultPet);
  EXPECT_EQ(InventoryUtility::GetItemTypeState(witch, ItemType::JEWELS), nullptr);
}

}  // namespace
