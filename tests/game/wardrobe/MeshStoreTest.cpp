/*
 * Checks how body records are loaded, cached, released and replaced by a campaign look. Small
 * asset lists made in code stand behind a real data store and the mesh manager that reads through
 * it, and a load counter tells a cached answer from a fresh load. The last test uses the full
 * wardrobe scene instead, to look up hair, heel and jewelry records that exist only for certain
 * combinations.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "game/content/WardrobeContent.h"
#include "game/core/GameConstants.h"
#include "game/shop/wardrobe/MeshResourceDataStore.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace pruxa::test {
namespace {

using engine::Resources;

// Global because the asset factories are registered once and cannot belong to a single Store; the
// constructor sets it back to zero.
int bodyLoads = 0;

// A store over code-made lists: body 1 loads (and counts its loads), body 2's path names nothing, and a campaign
// list re-dresses body 1 for Halloween only.
struct Store {
  // Comes first so that the world exists before the constructor creates objects in it.
  engine::test::HeadlessWorld hw;
  MeshResourceDataStore* store = nullptr;
  ShopExtensionMeshManager* manager = nullptr;

  Store() {
    RegisterWardrobeContent();
    // Registered assets outlast a Store, so the factories are handed over only by the first one.
    static bool registered = false;
    if (!registered) {
      registered = true;
      Resources::RegisterAsset<BodyMeshData>("Tests/Wardrobe/Body1", [] {
        // Runs inside the factory, so it counts real loads and not lookups answered from the
        // cache.
        ++bodyLoads;
        auto body = std::make_unique<BodyMeshData>();
        body->ItemId = ItemId::Emma;
        body->TargetMesh = "Wardrobe/Meshes/Body/gown";
        return body;
      });
      Resources::RegisterAsset<MeshResourceList>("Tests/Wardrobe/Bodies", [] {
        auto list = std::make_unique<MeshResourceList>();
        list->MeshResourceSerializableList = {{ItemId::Emma, "Tests/Wardrobe/Body1"},
                                              {ItemId::EmmaLeopard, "Tests/Wardrobe/Nothing"}};
        return list;
      });
      Resources::RegisterAsset<DirectSalesBodyMeshHolder>("Tests/Wardrobe/Campaign", [] {
        auto holder = std::make_unique<DirectSalesBodyMeshHolder>();
        DirectSalesBodyMeshSerializable entry;
        entry.DSType = DSType::Halloween;
        entry.ItemId = ItemId::Emma;
        entry.BodyMesh = "Wardrobe/Meshes/Body/Halloween";
        holder->DirectSalesBodyMeshList.push_back(entry);
        return holder;
      });
    }
    // Reset for each Store, whether or not it registered the assets, so a test counts from zero.
    bodyLoads = 0;
    engine::GameObject* go = engine::GameObject::Create("Wardrobe");
    store = go->AddComponent<MeshResourceDataStore>();
    store->BodyMeshList = "Tests/Wardrobe/Bodies";
    manager = go->AddComponent<ShopExtensionMeshManager>();
    // Both look at the same cache, which lets a test compare the manager's record with the store's
    // by address.
    manager->MeshDataStore = store;
    manager->DirectSalesBodyMeshOverrideSo = "Tests/Wardrobe/Campaign";
  }
};

// Walks one store through the life of a record: a load, a hit, a miss, a release and a second
// load. The steps build on each other, since the release count depends on the lookups before it.
TEST(MeshStore, OneLoadPerIdAMissRetriedAndAReleaseLoadsAgain) {
  Store s;
  EXPECT_EQ(s.store->ReleaseAllMemory(), 0) << "nothing cached yet";
  BodyMeshData* first = s.store->GetBodyMeshData(ItemId::Emma);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(s.store->GetBodyMeshData(ItemId::Emma), first);
  EXPECT_EQ(bodyLoads, 1);

  // The second round shows that the first miss was not remembered in a way that changes the
  // answer.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(s.store->GetBodyMeshData(ItemId::EmmaLeopard), nullptr) << "a path that loads nothing";
    EXPECT_EQ(s.store->GetMeshResourceFromCache(ItemId::EmmaLeopard), nullptr) << "and is not cached";
  }
  // The path now leads to a record, and the lookup succeeds without a release in between.
  Resources::RegisterAsset<BodyMeshData>("Tests/Wardrobe/Nothing", [] { return std::make_unique<BodyMeshData>(); });
  EXPECT_NE(s.store->GetBodyMeshData(ItemId::EmmaLeopard), nullptr) << "each request tries the path again";
  EXPECT_EQ(s.store->GetBodyMeshData(ItemId::Bob), nullptr) << "not listed";
  EXPECT_EQ(s.store->GetGroupHeelMeshData(ItemId::Emma), nullptr) << "a body is no heel group";

  // Two records were loaded, Emma and EmmaLeopard. The unlisted body and the failed heel lookup
  // add nothing to the count.
  EXPECT_EQ(s.store->ReleaseAllMemory(), 2);
  EXPECT_FALSE(s.store->ReleaseMemory(ItemId::Emma)) << "released already";
  // Fetched into a new variable; the pointer from before the release is not used past this point.
  BodyMeshData* again = s.store->GetBodyMeshData(ItemId::Emma);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(bodyLoads, 2) << "the next lookup after a release loads the record afresh";
  EXPECT_EQ(again->TargetMesh->Name(), "gown") << "with its mesh";
  EXPECT_TRUE(s.store->ReleaseMemory(ItemId::Emma));
}

// The campaign look applies only while its campaign runs, as a new record that shares the body's lists.
TEST(MeshStore, TheCampaignBodyOnlyForTheActiveCampaign) {
  struct Row {
    const char* campaign;
    bool overridden;
  };
  // Covers no campaign, the campaign the list has an entry for, and another campaign without one.
  for (const Row& row : {Row{"", false}, Row{"Halloween", true}, Row{"KC", false}}) {
    SCOPED_TRACE(row.campaign);
    Store s;
    // Tests the first character, so the row with the empty name sets no remote value at all.
    if (*row.campaign) {
      // Keys and values are parallel arrays, so the one key belongs to the one value. The key is
      // asked from the utility and not spelled out, which keeps it in step with the lookup.
      const nlohmann::json doc = {{"data",
                                   {{"keys", {RemoteConfigUtility::GetInstance().GetQuilmKey(RemoteKey::DIRECT_SALES_TYPE, true)}},
                                    {"values", {row.campaign}}}}};
      ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump(), "test"));
    }
    BodyMeshData* own = s.store->GetBodyMeshData(ItemId::Emma);
    std::shared_ptr<BodyMeshData> a = s.manager->GetBodyMeshData(ItemId::Emma);
    std::shared_ptr<BodyMeshData> b = s.manager->GetBodyMeshData(ItemId::Emma);
    ASSERT_TRUE(a && b);
    // Without an override the manager hands out the cached record itself; with one it must be a
    // different object.
    EXPECT_EQ(a.get() == own, !row.overridden);
    if (row.overridden) {
      // Both results are still held here, so different addresses really mean two records.
      EXPECT_NE(a.get(), b.get()) << "a new record on every call";
      EXPECT_EQ(a->TargetMesh->Name(), "Halloween");
      EXPECT_EQ(a->AccessoryPositionData, own->AccessoryPositionData) << "lists shared, not copied";
      EXPECT_EQ(a->ItemId, own->ItemId);
    }
    // Clears the campaign before the next row, which would otherwise start with this one's value.
    RemoteConfig::GetInstance().Clear();
  }
}

TEST(MeshStore, CloseDataForAHatOnlyFromItsOwnEntry) {
  WardrobeScene s;
  EXPECT_EQ(s.Meshes().GetHairOpenCloseData(ItemId::ShopItem_21), nullptr) << "a bag";
  EXPECT_EQ(s.Meshes().GetHairOpenCloseData(ItemId::ShopItem_304), nullptr) << "a hat without its own entry";
  const HairCloseData* top = s.Meshes().GetHairOpenCloseData(ItemId::ShopItem_20);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->CloseData, std::vector<HairParts>{HairParts::Tail});
  // The next check finds a record for the same heel at a part it does have, so the null here comes
  // from the slot and not from the heel.
  EXPECT_EQ(s.Meshes().GetHeelMeshData(ItemId::ShopItem_10, Part::Spine1, Direction::Left), nullptr) << "no such slot";
  ASSERT_NE(s.Meshes().GetHeelMeshData(ItemId::ShopItem_10, Part::Heel, Direction::Right), nullptr);
  EXPECT_EQ(s.Meshes().GetJewelryPositionData(ItemId::ShopItem_21, static_cast<ItemId>(999)), nullptr) << "no body";
}

}  // namespace
}  // namespace pruxa::test
