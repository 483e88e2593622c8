/*
 * Dresses a character through the wardrobe scene and reads back what she shows: meshes, materials,
 * positions, hidden hair parts and logged warnings. A test usually puts on a skin first, then the
 * item in question, and looks at the holders and parts by name. Accessory and missing-lookup rows
 * get a fresh scene each, because the slot mode is handed to the scene when it is made; the hat
 * rows share one scene, so each round starts from the last one's outfit. Later tests reach the
 * same wardrobe by other routes: the console, the unlock screen and a reward won in a level.
 */
#include <algorithm>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "engine/platform/DebugConsole.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Localize.h"
#include "game/services/RegisterConsoleActions.h"
#include "game/ui/base/UiLocator.h"
#include "game/economy/InGameRewardManager.h"
#include "game/economy/InventoryManager.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/heels/HeelEffectController.h"
#include "game/shop/wardrobe/ShopExtensionHeelPart.h"
#include "game/ui/offers/UnlockUiController.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/gameplay/motion/SplitController.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/shop/ShopHeelExtension.h"
#include "game/shop/wardrobe/HairDataExtension.h"
#include "game/shop/wardrobe/HeelPositionSwitcher.h"
#include "game/shop/wardrobe/ShopBodyExtension.h"
#include "game/shop/wardrobe/ShopHairExtension.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;
using engine::Vector3;
using Names = std::vector<std::string>;

// The id is a plain number so that the tables can use ids as the comments list them.
struct Worn {
  ItemType type;
  int id;
};

// The player's outfit with no accessory (every accessory type wears its empty item).
UserActiveGameState NoAccessory() {
  UserActiveGameState s;
  // The order matters: the slot test replaces the necklace by its index, 2, to give the outfit an
  // accessory.
  s.itemInfoList = {{ItemType::SKIN, ItemId::Emma},
                    {ItemType::BAGS, ItemId::EmptyBag},
                    {ItemType::NECKLACE, ItemId::EmptyNecklace},
                    {ItemType::BRACELETS, ItemId::EmptyBracelet},
                    {ItemType::HATS, ItemId::ShopItem_000}};
  return s;
}

// Which slots show a mesh after an item is put on over what she wears, in each slot mode. Ids: necklaces 22
// (ring) and 302 (choker), bracelet 19, bag 21, hat 20; empty items 328 (bracelet), 329 (bag), 312 (hat).
TEST(Dressing, AccessorySlotsByModeWornItemsAndTheItemPutOn) {
  // The worn items go on in list order, then the item under test goes on last. The shown names are
  // compared as a sequence, so they must be listed in the order in which the scene reports them.
  struct Row {
    const char* what;
    bool separated;
    std::vector<Worn> worn;
    Worn put;
    bool outfitHasAccessory;
    Names shown;
  };
  // Her face is expected in each row, since no accessory change may take off her own head. The
  // last two rows wear and put on the same items and differ only in the requested outfit, so they
  // isolate its effect: without an accessory in it the necklace goes, with one it stays.
  const Row rows[] = {
      {"separated: a bracelet leaves the necklace on", true, {{ItemType::NECKLACE, 22}}, {ItemType::BRACELETS, 19},
       false, {"Necklace", "BraceletL", "BraceletR", "Face"}},
      {"separated: the empty bracelet clears only the bracelets", true,
       {{ItemType::NECKLACE, 22}, {ItemType::BRACELETS, 19}}, {ItemType::BRACELETS, 328}, false, {"Necklace", "Face"}},
      {"separated: the empty hat takes the hat off, never her face", true, {{ItemType::HATS, 20}}, {ItemType::HATS, 312},
       false, {"Face"}},
      {"separated: a choker goes on the skinned slot", true, {}, {ItemType::NECKLACE, 302}, false,
       {"NecklaceShaped", "Face"}},
      {"one slot: a necklace takes the bracelet off", false, {{ItemType::BRACELETS, 19}}, {ItemType::NECKLACE, 22},
       false, {"Necklace", "Face"}},
      {"one slot: an empty bag changes nothing", false, {{ItemType::NECKLACE, 22}}, {ItemType::BAGS, 329}, false,
       {"Necklace", "Face"}},
      {"one slot: the empty hat clears all when the outfit has no accessory", false, {{ItemType::NECKLACE, 22}},
       {ItemType::HATS, 312}, false, {"Face"}},
      {"one slot: the empty hat changes nothing while the outfit has one", false, {{ItemType::NECKLACE, 22}},
       {ItemType::HATS, 312}, true, {"Necklace", "Face"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    WardrobeScene s({{RemoteKey::IS_SEPERATED_ENABLE, row.separated ? "true" : "false"}});
    UserActiveGameState underTest = NoAccessory();
    // Entry 2 is the necklace, so the outfit now counts as having an accessory.
    if (row.outfitHasAccessory) underTest.itemInfoList[2].itemId = ItemId::ShopItem_22;
    // The hook is static and outlives this round of the loop, so it captures the outfit by value;
    // a reference would dangle once the round ends.
    ShopBoneExtension::OutfitRequest = [underTest] { return std::optional<UserActiveGameState>(underTest); };
    s.Wear(ItemType::SKIN, ItemId::Emma);
    s.Wear(ItemType::HATS, 312);  // from bare slots
    // Goes through the same call as the item under test, so earlier items obey the slot mode as
    // well.
    for (const Worn& w : row.worn) s.Wear(w.type, w.id);
    s.Wear(row.put.type, row.put.id);
    EXPECT_EQ(s.Shown(), row.shown);
    EXPECT_EQ(s.hw.log().Errors(), 0) << s.hw.log().Dump();
  }
  // The table only compares slot names. This part looks at the choker itself: the mesh in the
  // skinned slot and the weight of its first blend shape.
  WardrobeScene s({{RemoteKey::IS_SEPERATED_ENABLE, "true"}});
  s.Wear(ItemType::NECKLACE, 302);
  auto* choker = s.Holder("NecklaceShaped").gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(choker->SharedMesh(), nullptr);
  EXPECT_EQ(choker->SharedMesh()->Name(), "choker");
  EXPECT_FLOAT_EQ(choker->GetBlendShapeWeight(0), 60) << "drawn tight by its shape key";
}

// A new skin keeps the worn bag and seats it where the new body carries it; her own head follows the body.
TEST(Dressing, ASkinChangeReseatsTheAccessoryAndSwapsTheBodysOwnParts) {
  WardrobeScene s;
  s.Wear(ItemType::SKIN, ItemId::Emma);
  s.Wear(ItemType::BAGS, 21);
  // Taken as a value before the skin changes, so it still holds the old seat when compared below.
  const Vector3 onHer = s.Holder("Bag").transform()->LocalPosition();
  s.Wear(ItemType::SKIN, ItemId::Bob);
  // Seats are looked up by accessory and body together; the first entry is the one the single bag
  // holder must use.
  const auto* bag = s.Meshes().GetJewelryPositionData(ItemId::ShopItem_21, ItemId::Bob);
  ASSERT_TRUE(bag && !bag->empty());
  // The comparison is exact: the holder has to take the position from the record as it stands.
  EXPECT_EQ(s.Holder("Bag").transform()->LocalPosition(), bag->front().TransformSerializable.position);
  EXPECT_NE(s.Holder("Bag").transform()->LocalPosition(), onHer) << "the broader body carries it wider";
  ASSERT_NE(s.Holder("Bag").CurrentMesh(), nullptr);
  EXPECT_EQ(s.Holder("Bag").CurrentMesh()->Name(), "box");

  // The face is a holder like the bag's, but its content comes from the body record and not from
  // an item she put on.
  BoneHolder& face = s.Holder("Face");
  EXPECT_TRUE(face.IsCustomAccessory());
  ASSERT_NE(face.CurrentMaterial(), nullptr);
  EXPECT_EQ(face.CurrentMaterial(), s.Meshes().GetBodyMeshData(ItemId::Bob)->SkinMaterial.Get()) << "his skin tone";
  auto* body = s.Part("Spine/Body").gameObject()->GetComponent<ShopBodyExtension>();
  ASSERT_NE(body->Renderer()->SharedMesh(), nullptr);
  EXPECT_EQ(body->Renderer()->SharedMesh()->Name(), "suit");
  EXPECT_TRUE(s.Her().GetComponent<CharacterStateController>()->GetGender()) << "male sounds";
  auto* hair = s.Part("Spine/HairRoot").gameObject()->GetComponent<ShopHairExtension>();
  // No hair item was worn, so the style has to be the default of the new body.
  EXPECT_EQ(hair->HairId(), s.Meshes().GetBodyMeshData(ItemId::Bob)->DefaultHair);
  EXPECT_NE(hair->CurrentHair(), nullptr);
}

// The path must name a part with a mesh renderer. The result is the shared material, so callers
// can compare it by address with the one in a body record.
engine::Material* MaterialOf(WardrobeScene& s, const char* path) {
  return s.Part(path).gameObject()->GetComponent<engine::MeshRenderer>()->SharedMaterial();
}

// The bare foot shows skin 0 on the left and skin 1 on the right; the shoe itself (index -1) keeps the heel's
// colour; a flat heel lowers feet and body, a high heel puts them back.
TEST(Dressing, ShoesTakeTheSkinOfTheirSideAndAFlatHeelMovesThePose) {
  WardrobeScene s;
  // Fetched from the data store, which hands out its cached record; an edit to it is what the
  // following dressing reads.
  BodyMeshData* emma = s.Meshes().GetMeshDataStore()->GetBodyMeshData(ItemId::Emma);
  ASSERT_NE(emma, nullptr);
  // Must come before she is dressed. If both sides had the same material, a swap of left and right
  // would go unnoticed.
  emma->SkinMaterials[1] = engine::ResRef<engine::Material>("Wardrobe/Materials/Separator");  // tell the sides apart
  s.Wear(ItemType::SKIN, ItemId::Emma);
  s.Wear(ItemType::HEELS, ItemId::ShopItem_14);  // flat
  EXPECT_EQ(MaterialOf(s, "LegL/HeelParentL/FootL"), emma->SkinMaterials[0].Get());
  EXPECT_EQ(MaterialOf(s, "LegR/HeelParentR/FootR"), emma->SkinMaterials[1].Get());
  EXPECT_EQ(MaterialOf(s, "LegL/ShoeL")->Name(), "14") << "no skin slot: the heel's own material";

  auto* switcher = s.Her().GetComponent<HeelPositionSwitcher>();
  auto* split = s.Her().GetComponent<SplitController>();
  // The two feet mirror each other in x and share y and z, while the whole body drops by 0.2.
  EXPECT_EQ(switcher->LeftHeelParent->LocalPosition(), Vector3(-0.00044f, -0.00108f, -0.00171f));
  EXPECT_EQ(switcher->RightHeelParent->LocalPosition(), Vector3(0.00044f, -0.00108f, -0.00171f));
  EXPECT_EQ(switcher->CharacterParent->LocalPosition(), Vector3(0, -0.2f, 0));
  EXPECT_EQ(split->rig.spinePosition, Vector3(0, 0.005f, 0));
  // Changing from flat to high makes the zero positions meaningful: they show a return from the
  // lowered pose, where a fresh scene could have had them from the start.
  s.Wear(ItemType::HEELS, ItemId::ShopItem_10);  // stiletto
  for (engine::Transform* t : {switcher->LeftHeelParent.Get(), switcher->RightHeelParent.Get(), switcher->CharacterParent.Get()})
    EXPECT_EQ(t->LocalPosition(), Vector3::Zero());
  EXPECT_EQ(split->rig.spinePosition, Vector3(0, 0.0025f, 0));
  EXPECT_EQ(s.Part("LegL/ShoeL").gameObject()->GetComponent<engine::MeshFilter>()->SharedMesh()->Name(), "stiletto");
}

// A hat hides the hair parts its record closes for it and shows the rest; a hat without its own entry hides none.
TEST(Dressing, AHatHidesEveryHairPartItClosesAndNoOther) {
  struct Row {
    int hat;
    std::vector<HairParts> hidden;
  };
  // One scene serves all the hats, so parts hidden by one must come back under the next: hat 20
  // closes the tail, then hat 304 has to show everything again.
  WardrobeScene s;
  s.Wear(ItemType::SKIN, ItemId::Emma);
  for (const Row& row : {Row{20, {HairParts::Tail}}, Row{304, {}}, Row{24, {HairParts::Bang}}, Row{308, {HairParts::Tail, HairParts::Bang}}}) {
    SCOPED_TRACE(row.hat);
    s.Wear(ItemType::HATS, row.hat);
    s.Wear(ItemType::HAIR, 4003);  // a ponytail of four strands
    // Looked up anew in each round, because putting hair on can replace the hair object.
    engine::GameObject* hair = s.Part("Spine/HairRoot").gameObject()->GetComponent<ShopHairExtension>()->CurrentHair();
    ASSERT_NE(hair, nullptr);
    int tails = 0;
    // The flag includes inactive children. Without it the hidden parts would be passed over and
    // their checks would never run.
    for (HairDataExtension* part : hair->GetComponentsInChildren<HairDataExtension>(true)) {
      tails += part->HairPart == HairParts::Tail;
      const bool hidden = std::find(row.hidden.begin(), row.hidden.end(), part->HairPart) != row.hidden.end();
      EXPECT_EQ(part->gameObject()->ActiveSelf(), !hidden) << engine::EnumName(part->HairPart);
    }
    // Guards the loop above, which would pass without checking anything if no parts were found; it
    // also proves that each strand of the tail was visited.
    EXPECT_EQ(tails, 4);
  }
  EXPECT_EQ(s.Meshes().GetHairOpenCloseData(ItemId::ShopItem_21), nullptr) << "a bag closes nothing";
}

// Each lookup that finds nothing skips its own step with one warning; the rest of the outfit is still worn.
TEST(Dressing, EachMissingLookupSkipsItsStepWithOneWarning) {
  struct Row {
    const char* what;
    // Provokes the miss on a scene that is already dressed; it may first alter the scene or a
    // record so that the lookup fails.
    std::function<void(WardrobeScene&)> miss;
    const char* warning;
    int count;  // one per wardrobe part the miss concerns
    bool separated = false;
  };
  // Ids are chosen to miss: 21 is a bag, so asking for it as heels finds no heel group. Each of
  // the six shoe parts looks for itself and warns once, which gives 6 where the other rows expect
  // 1.
  const Row rows[] = {
      {"no free holder for the bag",
       [](WardrobeScene& s) {
         // With another bone part the holder no longer matches the bag, so the search for a place
         // ends empty.
         s.Holder("Bag").BonePart = Part::LeftHand;
         s.Wear(ItemType::BAGS, 21);
       },
       "No free holder for item 21", 1},
      {"no body record", [](WardrobeScene& s) { s.Wear(ItemType::SKIN, 999); }, "Body 999 has no record", 1},
      {"no heel group: each of the six shoe parts keeps its look", [](WardrobeScene& s) { s.Wear(ItemType::HEELS, 21); },
       "Heel 21 has no", 6},
      {"no parent pose for the hair",
       [](WardrobeScene& s) {
         // Marks the first pose of hair 4001 as a child pose, which leaves no parent pose to place
         // the hair by.
         BodyMeshData* emma = s.Meshes().GetMeshDataStore()->GetBodyMeshData(ItemId::Emma);
         for (auto& group : *emma->HairPositionData)
           if (group.ItemId == static_cast<ItemId>(4001)) group.positionData.front().IsChild = true;
         s.Wear(ItemType::HAIR, 4001);
       },
       "Hair 4001 has no parent pose on body 1", 1},
      {"no item type to clear the slots by (one slot per type)",
       [](WardrobeScene& s) {
         // Taken away only for this one item, so that its type cannot be found, and put back at
         // once because later dressing needs the inventory again.
         engine::Ref<InventoryManager> inventory = InventoryManager::Instance;
         InventoryManager::Instance = nullptr;
         s.Wear(ItemType::BRACELETS, 19);
         InventoryManager::Instance = inventory;
         EXPECT_NE(s.Holder("BraceletL").CurrentMesh(), nullptr) << "worn without clearing";
       },
       "Item 19 has no type", 1, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    WardrobeScene s({{RemoteKey::IS_SEPERATED_ENABLE, row.separated ? "true" : "false"}});
    s.Wear(ItemType::SKIN, ItemId::Emma);
    // Emptied after the first dressing, so only warnings from the miss are counted.
    s.hw.log().Clear();
    row.miss(s);
    EXPECT_EQ(s.hw.log().Count(LogLevel::Warning, row.warning), row.count) << s.hw.log().Dump();
    // Dressing again after the miss shows that it left no lasting damage, for instance after the
    // body without a record.
    s.Wear(ItemType::SKIN, ItemId::Emma);
    s.Wear(ItemType::NECKLACE, 22);
    EXPECT_NE(s.Holder("Necklace").CurrentMesh(), nullptr) << "the rest is still worn";
  }
}

}  // namespace
}  // namespace pruxa::test

namespace pruxa::test {
namespace {

// The console's memory release drops the cached records; the next dressing loads them again, meshes and all.
TEST(Dressing, AfterTheConsoleClearsMemoryTheNextDressingLoadsAgain) {
  WardrobeScene s;
  s.Wear(ItemType::SKIN, ItemId::Emma);
  s.Wear(ItemType::BAGS, 21);
  // Has to come before the call below, which finds the action by its name.
  RegisterConsoleActions::Instance->Init();  // the console's actions, as the console's unlock gesture sets them up
  ASSERT_TRUE(engine::DebugConsole::Invoke("Clear Memory"));
  // The release reports how many records it dropped, so 0 means the console action had left none
  // behind.
  EXPECT_EQ(s.Meshes().GetMeshDataStore()->ReleaseAllMemory(), 0) << "the cache was emptied";
  s.Wear(ItemType::SKIN, ItemId::Emma);
  // A different bag than before: bag 21 has the mesh "box", so finding "round" proves a new load
  // and not a leftover of the old outfit.
  s.Wear(ItemType::BAGS, 25);
  ASSERT_NE(s.Holder("Bag").CurrentMesh(), nullptr);
  EXPECT_EQ(s.Holder("Bag").CurrentMesh()->Name(), "round");
  ASSERT_NE(s.Holder("Face").CurrentMaterial(), nullptr) << "her own head is back on";
}

// The rewarded-skin screen offers to lose her, or him for a male body.
TEST(Dressing, TheUnlockScreenNamesTheBodysSex) {
  WardrobeScene s;
  UnlockUiController* unlock = UiLocator::GetUi<UnlockUiController>();
  ASSERT_TRUE(unlock && unlock->LoseItButtonText);
  auto* localize = unlock->LoseItButtonText->GetComponent<engine::Localize>();
  ASSERT_NE(localize, nullptr);
  // Both bodies are shown on the same screen one after the other, so the label has to change with
  // each call and not just once.
  for (const auto& [body, term] : {std::pair{ItemId::Bob, "LOSE HIM"}, std::pair{ItemId::Emma, "LOSE HER"}}) {
    unlock->Show(body, [] {}, false);
    EXPECT_EQ(localize->Term(), term);
  }
}

}  // namespace
}  // namespace pruxa::test

namespace pruxa::test {
namespace {

// A heel won in the level climbs her stack piece by piece instead of swapping every piece at once.
TEST(Dressing, TheInLevelHeelRewardReDressesTheStackPieceByPiece) {
  WardrobeScene s;
  // Three units of height give a stack of three pieces, which the assertion below confirms before
  // they are indexed.
  s.Her().GetComponent<HeelController>()->AddCheckpointHeight(3);
  const Stackable& column = s.Her().GetComponent<HeelEffectController>()->StackableHeels.front();
  ASSERT_EQ(column.Stack.size(), 3u);
  // Reads the item from the piece each time it is called, so the same helper serves before and
  // after the change.
  auto worn = [&column](size_t i) { return column.Stack[i]->GetComponentInChildren<ShopExtensionHeelPart>()->ItemId; };
  InGameRewardManager::Instance->OnItemCollected(ItemId::ShopItem_15);
  // After a single frame only the start of the climb is visible: piece 0 is changed while piece 2
  // still wears the old heel.
  s.hw.Step();
  EXPECT_EQ(worn(0), ItemId::ShopItem_15);
  EXPECT_NE(worn(2), ItemId::ShopItem_15) << "the lowest piece waits its turn";
  // Long enough for the change to reach the last piece of the stack.
  s.hw.StepSeconds(0.7f);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(worn(i), ItemId::ShopItem_15) << i;
  EXPECT_EQ(s.Part("LegL/ShoeL").gameObject()->GetComponent<ShopHeelExtension>()->ItemId, ItemId::ShopItem_15)
      << "her shoes wear it too";
}

}  // namespace
}  // namespace pruxa::test
