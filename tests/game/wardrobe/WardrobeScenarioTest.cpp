/*
 * Dresses the character through the inventory, plays a level with the bot and checks mesh names
 * before, during and after the run. Each outfit gets a fresh scene under its own remote switches.
 * One snapshot of the inventory is handed to both the character and the map, so her body, the
 * heels on her stack and the pickups can all be held against the same choice.
 */
#include <gtest/gtest.h>

#include "engine/core/Subscriptions.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/ModelSerializable.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/heels/HeelEffectController.h"
#include "game/shop/ShopHeelExtension.h"
#include "game/shop/wardrobe/ShopBodyExtension.h"
#include "game/shop/wardrobe/ShopExtensionHeelPart.h"
#include "tests/game/wardrobe/WardrobeFixture.h"
#include "tests/support/game/LevelBot.h"

namespace pruxa::test {
namespace {

// A missing mesh becomes ordinary text, so the comparison fails with a readable message instead of
// reading through null.
std::string MeshName(const engine::Mesh* m) { return m ? m->Name() : std::string("none"); }

// The level bot plays level 1 in three outfits; the character, every heel piece she gains and the map's heel
// pickups wear what the outfit snapshot says.
TEST(WardrobeScenario, LevelOneInThreeOutfitsWearsTheSnapshotThroughout) {
  struct Outfit {
    const char* what;
    std::vector<std::pair<RemoteKey, std::string>> remote;
    std::vector<std::pair<ItemType, int>> items;
    const char* body;        // the body mesh she shows
    const char* shoe;        // the shoe and heel shapes of the worn heel
    const char* heel;
    std::vector<std::string> shown;  // the accessory slots that show a mesh
  };
  // The switches change the result as well as the items. With separate slots on, necklace 22 shows
  // in Necklace; with them off, 302 shows in NecklaceShaped. The third outfit wears skin 1 like
  // the others, yet the campaign's body is expected. Face is expected in all three, though no item
  // in the table is listed for it.
  const Outfit outfits[] = {
      {"separated, every accessory", {{RemoteKey::IS_SEPERATED_ENABLE, "true"}},
       {{ItemType::SKIN, 1}, {ItemType::HEELS, 10}, {ItemType::BAGS, 21}, {ItemType::NECKLACE, 22},
        {ItemType::BRACELETS, 19}, {ItemType::HATS, 20}},
       "gown", "stiletto", "stiletto", {"Bag", "Necklace", "BraceletL", "BraceletR", "Hat", "Face"}},
      {"one slot, a choker on a flat heel", {{RemoteKey::IS_SEPERATED_ENABLE, "false"}},
       {{ItemType::SKIN, 1}, {ItemType::HEELS, 14}, {ItemType::NECKLACE, 302}}, "gown", "flat", "flat",
       {"NecklaceShaped", "Face"}},
      {"the Halloween campaign's body", {{RemoteKey::DIRECT_SALES_TYPE, "Halloween"}},
       {{ItemType::SKIN, 1}, {ItemType::HEELS, 13}}, "Halloween", "platform", "platform", {"Face"}},
  };
  for (const Outfit& outfit : outfits) {
    SCOPED_TRACE(outfit.what);
    WardrobeScene s(outfit.remote);
    // Each frame lasts exactly one fixed step, so frame time and fixed time advance together.
    s.hw.SetFrameTime(engine::Time::FixedDeltaTime());
    InventoryManager& inventory = *InventoryManager::Instance;
    ModelSerializable* model = inventory.GetSelectedModel();
    ASSERT_NE(model, nullptr);
    ItemId heelId = ItemId::EMPTY;
    for (const auto& [type, id] : outfit.items) {
      ItemSerializable* item = inventory.GetItem(static_cast<ItemId>(id));
      ASSERT_NE(item, nullptr) << id;
      // Locked items are unlocked before they are put on, so the test does not depend on what a
      // new player owns.
      if (item->IsItemLocked()) item->Unlock(true, false, false, -1);
      ASSERT_TRUE(model->SetOutfit(type, static_cast<ItemId>(id), true)) << id;
      if (type == ItemType::HEELS) heelId = static_cast<ItemId>(id);
    }
    // Taken after the loop, so it holds the complete outfit; a snapshot taken earlier would miss
    // the items set later.
    const UserActiveGameState snapshot = inventory.GetUserActiveGameState();
    CharacterManager::Instance->UpdateExtension(snapshot, true);
    MapManager::Instance->UpdateMap(snapshot, false);

    auto* body = s.Part("Spine/Body").gameObject()->GetComponent<ShopBodyExtension>();
    EXPECT_EQ(MeshName(body->Renderer()->SharedMesh()), outfit.body);
    EXPECT_EQ(s.Shown(), outfit.shown);
    // Counted so that a map without pickups fails, rather than passing because the loop had
    // nothing to check.
    int pickups = 0;
    for (ShopHeelExtension* shoe : MapManager::Instance->CurrentMap()->gameObject()->GetComponentsInChildren<ShopHeelExtension>(true)) {
      ++pickups;
      EXPECT_EQ(shoe->ItemId, heelId);
      EXPECT_EQ(MeshName(shoe->gameObject()->GetComponent<engine::MeshFilter>()->SharedMesh()), outfit.shoe);
    }
    EXPECT_GT(pickups, 0) << "level 1 has heel pickups";

    // Every piece added to her stack wears the heel's shape in the separator's colour.
    int pieces = 0;
    // Declared after the scene and the counter, so it goes out of scope before either of them, and
    // the handler refers to both.
    engine::Subscriptions watch;
    auto* effect = s.Her().GetComponent<HeelEffectController>();
    watch.Add(s.Her().GetComponent<HeelController>()->OnHeightAdded, [&](int) {
      // Looks at the last piece of each column whenever height is added, and skips columns with
      // nothing on them. With two filled columns, one event adds 2 to pieces, so the total shows
      // that the checks ran, not how many heels she picked up.
      for (const Stackable& column : effect->StackableHeels) {
        if (column.Stack.empty() || !column.Stack.back()) continue;
        auto* part = column.Stack.back()->GetComponentInChildren<ShopExtensionHeelPart>();
        // Inside the lambda a failed ASSERT ends only this call of the handler; the level plays on
        // and the failure is still recorded.
        ASSERT_NE(part, nullptr);
        ++pieces;
        EXPECT_EQ(part->ItemId, heelId);
        EXPECT_EQ(MeshName(part->gameObject()->GetComponent<engine::MeshFilter>()->SharedMesh()), outfit.heel);
      }
    });
    GameManager& game = *GameManager::Instance;
    const LevelRun run = LevelBot(s.hw).PlayLevel(game.Levels().Levels[game.GetLoopedLevel()]);
    EXPECT_TRUE(run.won) << run.Describe();
    EXPECT_GT(pieces, 0) << "she took heels on the way";
    // Checked again because the run itself could have changed her body after the first check.
    EXPECT_EQ(MeshName(body->Renderer()->SharedMesh()), outfit.body) << "still dressed at the end";
  }
}

}  // namespace
}  // namespace pruxa::test
