// The pack catalogue: the shipped packs and infos, the remote forms, which pack of a queue is offered, and what
// a pack's entries give.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/economy/packs/IAPPrefManager.h"
#include "tests/game/packs/PackFixture.h"

namespace pruxa::test {
namespace {

std::string PackId(const BundlePack* pack) { return pack ? pack->bundlePackId : "none"; }

TEST(PackCatalogue, TheShippedPacksAnswerEveryLookup) {
  PackWorld w;
  const PurchaseManager& c = *w.catalogue;
  ASSERT_NE(c.GetPackFromId("bob_pack_1"), nullptr);
  EXPECT_EQ(PurchaseManager::GetItemIdListFromPack(c.GetPackFromId("bob_pack_1")),
            (std::vector<ItemId>{ItemId::BobWealthy, ItemId::ShopItem_205}));
  EXPECT_EQ(PurchaseManager::GetResource(c.GetPackFromId("bob_pack_1")), (PackResource{ResourceTypes::Gem, 150}));
  EXPECT_EQ(PurchaseManager::GetResource(c.GetPackFromId("lyla_pack_1")), (PackResource{ResourceTypes::Ticket, 3}));
  EXPECT_EQ(c.GetPackFromId("bob"), nullptr);
  // Queue ids match infos with or without the featured part; queues themselves only exactly.
  for (const char* id : {"featured.zephrine", "zephrine"}) {
    ASSERT_NE(c.GetPackInfoFromId(id), nullptr) << id;
    EXPECT_EQ(c.GetPackInfoFromId(id)->name, "Zephrine");
  }
  EXPECT_EQ(c.GetPackInfoFromId(""), nullptr);
  EXPECT_EQ(c.GetPackInfoFromId("medusa"), nullptr);
  EXPECT_NE(c.GetBundlePackQueue("zephrine"), nullptr);
  EXPECT_EQ(c.GetBundlePackQueue("featured.zephrine"), nullptr);
  // Every shipped item entry names an item of the packed inventory, and every queue has its info.
  for (const BundlePackQueue& queue : c.GetIapData().bundlePackQueueList) {
    EXPECT_NE(c.GetPackInfoFromId(queue.bundleQueueId), nullptr) << queue.bundleQueueId;
    for (const BundlePack& pack : queue.queueElements) {
      EXPECT_TRUE(PurchaseManager::GetResource(&pack)) << pack.bundlePackId;
      for (ItemId id : PurchaseManager::GetItemIdListFromPack(&pack))
        EXPECT_NE(w.inventory->GetItem(id), nullptr) << pack.bundlePackId << " " << static_cast<int>(id);
    }
  }
}

// A claimed pack keeps its row; else the first pack whose items are all locked; else nothing.
TEST(PackCatalogue, TheAvailablePackOfAQueue) {
  struct Row {
    const char* what;
    std::vector<ItemId> owned;
    std::vector<const char*> claimed;
    const char* queue;
    const char* pack;
  };
  const Row rows[] = {
      {"all locked", {}, {}, "bob", "bob_pack_1"},
      {"first has an owned item", {ItemId::ShopItem_205}, {}, "bob", "bob_pack_2"},
      {"every pack has an owned item", {ItemId::BobWealthy, ItemId::ShopItem_25}, {}, "bob", "none"},
      {"claimed pack kept though owned", {ItemId::BobWealthy, ItemId::ShopItem_205}, {"bob_pack_1"}, "bob", "bob_pack_1"},
      {"claimed second beats a locked first", {}, {"bob_pack_2"}, "bob", "bob_pack_2"},
      {"unknown queue", {}, {}, "medusa", "none"},
      {"queues match exactly", {}, {}, "featured.zephrine", "none"},
      {"featured queue", {}, {}, "zephrine", "zephrine_stage_pack"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    PackWorld w;
    for (ItemId id : r.owned) w.Own(id);
    for (const char* id : r.claimed) IAPPrefManager::SaveItemPrefOnSuccess(id);
    EXPECT_EQ(PackId(w.catalogue->GetPurchasableBundlePack(r.queue)), r.pack);
  }
}

// Pack infos come wrapped or as a bare array; a remote text that does not read falls back to the packed data
// with a log line; a missing catalogue leaves no packs, never a crash.
TEST(PackCatalogue, RemoteFormsAndFallbacks) {
  const std::string bare = R"([{"bundleQueueId":"bob","name":"Robert","packName":"P","discount":0.2}])";
  const std::string wrapped = R"({"Items":[{"bundleQueueId":"bob","name":"Robert","packName":"P","discount":0.2}]})";
  for (const std::string& form : {bare, wrapped}) {
    PackWorld w({{"bundle_pack_info", form}});
    ASSERT_EQ(w.catalogue->GetPackInfoList().size(), 1u) << form;
    EXPECT_EQ(w.catalogue->GetPackInfoFromId("bob")->name, "Robert");
  }
  {
    PackWorld w({{"bundle_pack_info", "[{oops"}, {"iap_bundle_details", "{not json"}});
    w.hw.ExpectLog(engine::LogLevel::Error, "IAP BUNDLE DETAILS EXCEPTION");
    EXPECT_NE(w.catalogue->GetPackFromId("bob_pack_1"), nullptr);
    EXPECT_EQ(w.catalogue->GetPackInfoFromId("bob")->name, "Bob");
  }
  {
    const std::string remote = R"({"bundlePackQueueList":[{"bundleQueueId":"q","queueElements":[
      {"bundlePackId":"p","bundleItemList":[{"bundleItemId":"p.0.#item.1012"}]}]}]})";
    PackWorld w({{"iap_bundle_details", remote}});
    EXPECT_EQ(w.catalogue->GetPackFromId("bob_pack_1"), nullptr);
    EXPECT_EQ(PurchaseManager::GetItemIdListFromPack(w.catalogue->GetPackFromId("p")), std::vector<ItemId>{ItemId::BobWealthy});
  }
}

TEST(PackCatalogue, EntryIdsReadTheirFields) {
  auto pack = [](std::vector<std::string> ids) {
    BundlePack p{"p", {}};
    for (std::string& id : ids) p.bundleItemList.push_back({std::move(id)});
    return p;
  };
  struct Row {
    std::vector<std::string> entries;
    std::vector<ItemId> items;
    std::optional<PackResource> resource;
  };
  const Row rows[] = {
      {{"p.0.#item.BobWealthy", "p.1.#item.205", "p.2.#item.nosuch"},
       {ItemId::BobWealthy, ItemId::ShopItem_205, static_cast<ItemId>(0)}, std::nullopt},
      // A resource whose amount does not read is ignored; the next one counts.
      {{"p.0.#res.ticket.x", "p.1.#res.crown.7", "p.2.#res.gem.9"}, {}, PackResource{ResourceTypes::Crown, 7}},
      {{"p.0.#model.Bob", "p.1.#res.stars.12"}, {}, PackResource{ResourceTypes::Gem, 12}},
      {{"p.0.#res.gem"}, {}, std::nullopt},
  };
  for (const Row& r : rows) {
    const BundlePack p = pack(r.entries);
    SCOPED_TRACE(r.entries.front());
    EXPECT_EQ(PurchaseManager::GetItemIdListFromPack(&p), r.items);
    EXPECT_EQ(PurchaseManager::GetResource(&p), r.resource);
  }
  // The headers tell entries apart and none hides inside another or inside the featured marker.
  const std::vector<std::string> headers = {PurchaseManager::ItemHeader, PurchaseManager::ModelHeader,
                                            PurchaseManager::ResourceHeader, PurchaseManager::FeaturedHeader};
  for (const std::string& a : headers)
    for (const std::string& b : headers) {
      if (a == b) continue;
      EXPECT_EQ(b.find(a), std::string::npos) << a << " in " << b;
    }
  EXPECT_EQ(PurchaseManager::WithoutFeatured("featured.bob"), "bob");
  EXPECT_EQ(PurchaseManager::Field("a.b.c", 1), "b");
  EXPECT_EQ(PurchaseManager::Field("a.b.c", 5), "");
}

}  // namespace
}  // namespace pruxa::test
