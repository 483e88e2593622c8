/*
 * Loads the shipped wardrobe data in a headless world and checks that it holds together. The
 * catalogue drives the first test: each item that is not a pet or a room is looked up by id in the
 * list for its type, and the record found is followed down to what it refers to. Bodies are also
 * checked against all accessories and hairs in the catalogue, since a body stores where those sit.
 * The second test rebuilds the records from the source tree and compares the text with the files
 * on disk.
 */
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "game/content/CharacterContent.h"
#include "game/economy/InventoryDataSo.h"
#include "game/shop/wardrobe/BodyMeshData.h"
#include "game/shop/wardrobe/WardrobeRecords.h"
#include "game/tables/ShippedTables.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace pruxa::test {
namespace {

using engine::Resources;

// The environment variable is read at run time and wins over the macro of the same name, which is
// fixed at build time, so another checkout can be tested without rebuilding.
std::string Root() {
  const char* dir = std::getenv("PRUXA_SOURCE_DIR");
  return dir ? dir : PRUXA_SOURCE_DIR;
}

// Searches the list in order and loads the first entry with this id. Null can mean that the list
// did not load, that the id is not in it, or that its path did not load as T. A second entry with
// the same id goes unnoticed here, which is why the test counts ids separately.
template <class T>
const T* Record(const char* list, ItemId id) {
  const MeshResourceList* resources = Resources::Load<MeshResourceList>(list);
  if (!resources) return nullptr;
  for (const MeshResourceSerializable& e : resources->MeshResourceSerializableList)
    if (e.ItemId == id) return Resources::Load<T>(e.ResourcePath);
  return nullptr;
}

// mayBeEmpty excuses only a record that names no mesh, and then the materials are not looked at. A
// mesh that is named but does not resolve fails either way, and so does a mesh with no materials.
bool Loads(const MeshData& m, bool mayBeEmpty) {
  if (m.TargetMesh.Empty()) return mayBeEmpty;
  if (!m.TargetMesh.Get()) return false;
  for (const auto& material : m.MeshMaterials)
    if (!material.Get()) return false;
  return !m.MeshMaterials.empty();
}

// Every catalogue item has a record of its kind that loads with its meshes and materials; item ids are unique
// across the four lists; a body places every accessory and hair with a pose per mesh.
TEST(WardrobeContent, EveryCatalogueItemHasARecordThatLoads) {
  engine::test::HeadlessWorld hw;
  RegisterCharacterContent();  // the wardrobe's records, meshes and hair styles, and the animators they name
  Resources::RegisterDataType<InventoryDataSo>();
  const InventoryDataSo* catalogue = Resources::Load<InventoryDataSo>(InventoryDataSo::kPath);
  ASSERT_NE(catalogue, nullptr);
  // A multiset keeps repeats, so an id found in two lists, or twice in one, counts 2 and fails the
  // check for exactly 1. A plain set would hide it.
  std::multiset<int> listed;
  for (const char* list : {WardrobePaths::kBodyList, WardrobePaths::kHeelList, WardrobePaths::kJewelList, WardrobePaths::kHairList})
    for (const auto& e : Resources::Load<MeshResourceList>(list)->MeshResourceSerializableList) listed.insert(static_cast<int>(e.ItemId));
  // Gathered before the main loop because a skin may come earlier in the catalogue than the items
  // it has to place. The pointers refer into the catalogue's own list, which this test does not
  // change.
  std::vector<const ItemSo*> accessories, hairs;
  for (const ItemSo& item : catalogue->ItemSoList) {
    if (item.itemType == ItemType::HAIR) hairs.push_back(&item);
    if (item.itemType == ItemType::BAGS || item.itemType == ItemType::NECKLACE || item.itemType == ItemType::BRACELETS ||
        item.itemType == ItemType::HATS)
      accessories.push_back(&item);
  }
  const Direction sides[] = {Direction::Left, Direction::Right};
  for (const ItemSo& item : catalogue->ItemSoList) {
    const int id = static_cast<int>(item.itemId);
    SCOPED_TRACE(id);
    // Pets and rooms are left out before the count below, as they are not expected in the four
    // lists.
    if (item.itemType == ItemType::PET || item.itemType == ItemType::ROOM) continue;
    EXPECT_EQ(listed.count(id), 1u) << "one record per id across the kinds";
    switch (item.itemType) {
      case ItemType::SKIN: {
        const BodyMeshData* body = Record<BodyMeshData>(WardrobePaths::kBodyList, item.itemId);
        // A failed ASSERT leaves the whole test, so later items are not checked; it guards
        // pointers and sizes used just below. The EXPECT lines let the loop go on.
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->TargetMesh.Get() && !body->MeshMaterials.empty() && body->MeshMaterials[0].Get());
        ASSERT_EQ(body->SkinMaterials.size(), 2u);
        EXPECT_TRUE(body->SkinMaterials[0].Get() && body->SkinMaterials[1].Get());
        EXPECT_NE(engine::AnimatorController::Load(body->InGameAnimator), nullptr);
        EXPECT_NE(Record<HairGroupMeshData>(WardrobePaths::kHairList, body->DefaultHair), nullptr);
        for (const CustomAccessoryMeshData& own : *body->CustomAccessoryMeshData) EXPECT_TRUE(Loads(own, false));
        for (const ItemSo* a : accessories) {
          const ItemGroupMeshData* record = Record<ItemGroupMeshData>(WardrobePaths::kJewelList, a->itemId);
          ASSERT_NE(record, nullptr) << static_cast<int>(a->itemId);
          bool placed = false;
          // A body needs at least as many poses as the accessory has meshes: for a record with 2
          // meshes, 2 or 3 poses pass and 1 fails. An accessory with no group leaves placed false.
          for (const auto& group : *body->AccessoryPositionData)
            if (group.ItemId == a->itemId) placed = group.positionData.size() >= record->MeshData.size();
          EXPECT_TRUE(placed) << "accessory " << static_cast<int>(a->itemId);
        }
        for (const ItemSo* h : hairs) {
          bool placed = false;
          // Hair needs just one pose, so a single matching group that is not empty is enough.
          for (const auto& group : *body->HairPositionData) placed |= group.ItemId == h->itemId && !group.positionData.empty();
          EXPECT_TRUE(placed) << "hair " << static_cast<int>(h->itemId);
        }
        break;
      }
      case ItemType::HEELS: {
        const HeelGroupMeshData* heel = Record<HeelGroupMeshData>(WardrobePaths::kHeelList, item.itemId);
        ASSERT_NE(heel, nullptr);
        // Two sides by three parts gives six combinations, each of which must be present with a
        // mesh and materials. A missing one leaves found false and is named in the message.
        for (Direction side : sides)
          for (Part part : {Part::Shoe, Part::Heel, Part::ReferenceShoe}) {
            bool found = false;
            for (const HeelMeshData& e : heel->HeelMeshData)
              if (e.Side == side && e.HeelPart == part) found = Loads(e, false);
            EXPECT_TRUE(found) << engine::EnumName(side) << " " << engine::EnumName(part);
          }
        break;
      }
      case ItemType::HAIR: {
        const HairGroupMeshData* hair = Record<HairGroupMeshData>(WardrobePaths::kHairList, item.itemId);
        ASSERT_NE(hair, nullptr);
        EXPECT_NE(Resources::Load<engine::Template>(hair->HairTemplate), nullptr) << hair->HairTemplate;
        break;
      }
      default: {
        const ItemGroupMeshData* record = Record<ItemGroupMeshData>(WardrobePaths::kJewelList, item.itemId);
        ASSERT_NE(record, nullptr);
        EXPECT_FALSE(record->MeshData.empty());
        // Single entries may have no mesh, though the record must hold at least one entry.
        for (const ItemMeshData& m : record->MeshData) EXPECT_TRUE(Loads(m, true));
        // The comparison works both ways: a hat's record must be a JewelryMeshData, and a record
        // of another type that lands here must not be one.
        EXPECT_EQ(dynamic_cast<const JewelryMeshData*>(record) != nullptr, item.itemType == ItemType::HATS);
      }
    }
  }
  // Looked up by id directly, so these are checked whether or not the catalogue lists them.
  for (ItemId empty : {ItemId::ShopItem_000, ItemId::EmptyBag, ItemId::EmptyNecklace, ItemId::EmptyBracelet})
    EXPECT_NE(Record<ItemGroupMeshData>(WardrobePaths::kJewelList, empty), nullptr) << "empty items have records";
  const auto* offers = Resources::Load<JewelOfferMeshDataList>(WardrobePaths::kJewelOffers);
  ASSERT_NE(offers, nullptr);
  for (int id : {303, 305, 343, 344, 308, 27, 342, 318}) {  // the jewel queue's built-in order
    const JewelOfferMeshData* pose = offers->Find(static_cast<ItemId>(id));
    ASSERT_NE(pose, nullptr) << id;
    EXPECT_TRUE(Loads(*pose, false)) << id;
  }
  const auto* campaign = Resources::Load<DirectSalesBodyMeshHolder>(WardrobePaths::kDirectSalesBodies);
  ASSERT_NE(campaign, nullptr);
  EXPECT_FALSE(campaign->DirectSalesBodyMeshList.empty());
  // An entry for another campaign type fails here until the test is extended. Each campaign body's
  // item must also have an ordinary body record.
  for (const auto& e : campaign->DirectSalesBodyMeshList) {
    EXPECT_EQ(e.DSType, DSType::Halloween);
    EXPECT_TRUE(e.BodyMesh.Get() && !e.MaterialList.empty() && e.MaterialList[0].Get());
    EXPECT_NE(Record<BodyMeshData>(WardrobePaths::kBodyList, e.ItemId), nullptr);
  }
}

// The committed looks sheet and colour table are the source of the shipped records.
TEST(WardrobeContent, TheShippedRecordsAreBuiltFromTheSheets) {
  engine::test::HeadlessWorld hw;
  const auto built = ShippedTables::BuildWardrobe(Root());
  ASSERT_TRUE(built) << built.error().message;
  // Paths are relative to the source root. The comparison is of exact text, so a difference in
  // layout alone also fails, and wrapping it in EXPECT_TRUE makes a failure print the path instead
  // of both texts.
  for (const auto& [path, json] : *built) {
    const auto shipped = ShippedTables::ReadText(Root() + "/" + path);
    ASSERT_TRUE(shipped) << path;
    EXPECT_TRUE(*shipped == json) << path << " differs from its sheets: run pruxa-tables build";
  }
}

}  // namespace
}  // namespace pruxa::test
