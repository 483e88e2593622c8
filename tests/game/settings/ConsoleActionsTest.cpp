/*
 * Builds the game scene in a headless world, registers the debug console's actions and fires them
 * by label, then reads the managers, the camera, the preferences or the log to see what changed.
 * One test walks a table of labels in a single world, so a row starts from the state the row
 * before it left behind. The console and the remote configuration are reached through static
 * access, which is why the fixture clears the latter. The last test loads the scene through the
 * scene manager instead, because its action reloads it.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/DebugConsole.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/GameScene.h"
#include "game/content/SplashContent.h"
#include "game/core/CrownManager.h"
#include "game/core/GameManager.h"
#include "game/core/GemManager.h"
#include "game/core/LevelSegment.h"
#include "game/core/RemoteConfig.h"
#include "game/core/TicketManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/InventoryManager.h"
#include "game/shop/rooms/RoomManager.h"
#include "game/services/AdUtility.h"
#include "game/services/RegisterConsoleActions.h"
#include "game/services/device/OptimizationManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::DebugConsole;
using engine::LogLevel;

// The console's actions on the assembled game scene, registered as the unlock gesture does.
class ConsoleActionsTest : public ::testing::Test {
 protected:
  // Init is called through the instance that the built scene provides, so building and stepping
  // the world has to come first.
  ConsoleActionsTest() {
    BuildGameWorld(hw.world());
    hw.Step(3);
    RegisterConsoleActions::Instance->Init();
  }
  // One test fills the shared remote configuration; clearing it here keeps that list from reaching
  // the next test.
  ~ConsoleActionsTest() override { RemoteConfig::GetInstance().Clear(); }
  // A failed ASSERT leaves only this helper, so the calling test goes on to its checks; the
  // streamed label tells which action was not found.
  void Invoke(const char* label) { ASSERT_TRUE(DebugConsole::Invoke(label)) << label; }
  engine::test::HeadlessWorld hw;
};

// The comparison is between whole vectors, so a missing, extra, renamed or moved label fails it.
TEST_F(ConsoleActionsTest, EveryActionIsListedByItsLabelInOrderOnce) {
  const std::vector<std::string> expected = {
      "Skip Level", "Complete Level", "Previous Level", "Restart Level", "Jump to Level", "Set Optimize Level",
      "Add 100k Gem", "Add 100 Crown", "Increase All Character Progression by 50",
      "Increase All Character Progression by 200", "Add 100 Ticket", "Reset Cash", "Reset Crown",
      "Open Green Screen", "Close Green Screen", "Open Platform Green Screen", "Close Platform Green Screen",
      "Open All Shop Items", "Open All Shop Models", "Get Push Id", "Log Player Prefs", "Log Shop State",
      "Toggle FPS panel", "Free Rewarded", "Copy Remote Data", "Go To Future", "On/Off Environment",
      "On/Off Audience", "Camera: Lower far render", "Camera: Reset far render", "Camera: Minimize far render",
      "Print Level name", "Show DS Bonus Offer", "Max Room Level", "Clear Memory", "Clear All Data",
      "Consent Popup", "Start Endless Run", "Open City Map"};
  EXPECT_EQ(DebugConsole::Labels(), expected);
  EXPECT_EQ(DebugConsole::GetInt(Variables::TargetLevel), 4);
  // Init runs a second time on the same instance: it has to log that it already ran and leave the
  // list alone, since a repeated registration would make the list longer.
  RegisterConsoleActions::Instance->Init();
  hw.ExpectLog(LogLevel::Info, "already initialized.");
  EXPECT_EQ(DebugConsole::Labels(), expected) << "a second start adds nothing";
}

// Starting from 5 gems shows that the gem action adds to the count and does not set it: 5 + 100000
// = 100005.
TEST_F(ConsoleActionsTest, EachActionHasItsEffect) {
  GemManager::AddGem(5, 0);
  hw.Step();
  struct Row {
    const char* label;
    std::function<void()> check;
  };
  // The rows' lambdas copy this pointer, so the camera has to outlive the whole table.
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  // The order of the rows matters. Each reset follows the add it undoes, and the repeated labels
  // are toggles: the free rewarded flag goes 1 then 0, and the FPS panel is made, removed and made
  // again.
  const std::vector<Row> rows = {
      {"Add 100k Gem", [] { EXPECT_EQ(GemManager::GetGemCount(), 100005); }},
      {"Reset Cash", [] { EXPECT_EQ(GemManager::GetGemCount(), 0); }},
      {"Add 100 Crown", [] { EXPECT_EQ(CrownManager::Instance->GetCrownCount(), 100); }},
      {"Reset Crown", [] { EXPECT_EQ(CrownManager::Instance->GetCrownCount(), 0); }},
      {"Add 100 Ticket", [] { EXPECT_EQ(TicketManager::Instance->GetTicketCount() >= 100, true); }},
      {"Set Optimize Level",
       [] {
         // 4 is the starting value of the target level variable, taken unchanged as the
         // optimization level; the jump action below turns the same 4 into the zero-based index 3.
         EXPECT_EQ(OptimizationManager::Instance->ActiveOptimizationLevel, 4);
         EXPECT_TRUE(OptimizationManager::Instance->NoticeRequested());
       }},
      {"Jump to Level", [] { EXPECT_EQ(GameManager::Instance->GetLevelIndex(), 3); }},
      {"Free Rewarded", [] { EXPECT_EQ(VurnPrefAdapter::GetInt(AdUtility::kFreeRewardedPref), 1); }},
      {"Free Rewarded", [] { EXPECT_EQ(VurnPrefAdapter::GetInt(AdUtility::kFreeRewardedPref), 0); }},
      {"Copy Remote Data", [] { EXPECT_EQ(engine::Clipboard::Get(), "null(test)"); }},
      {"Camera: Lower far render", [camera] { EXPECT_FLOAT_EQ(camera->FarClipPlane(), 80); }},
      {"Camera: Minimize far render", [camera] { EXPECT_FLOAT_EQ(camera->FarClipPlane(), 40); }},
      {"Camera: Reset far render", [camera] { EXPECT_FLOAT_EQ(camera->FarClipPlane(), 300); }},
      {"Toggle FPS panel", [] { EXPECT_NE(RegisterConsoleActions::Instance->FpsPanelInstance(), nullptr); }},
      {"Toggle FPS panel", [] { EXPECT_EQ(RegisterConsoleActions::Instance->FpsPanelInstance(), nullptr); }},
      {"Toggle FPS panel", [] { EXPECT_NE(RegisterConsoleActions::Instance->FpsPanelInstance(), nullptr); }},
      {"Open All Shop Items",
       [] {
         for (ItemSerializable* item : InventoryManager::Instance->GetItemList()) EXPECT_FALSE(item->IsItemLocked());
       }},
      {"Max Room Level",
       [] {
         ModelSerializable* model = InventoryManager::Instance->GetSelectedModel();
         // Inside a lambda this ASSERT ends only the row's check, before the null model would be
         // used.
         ASSERT_NE(model, nullptr);
         // The top level equals the number of levels of the room that the selected model belongs
         // to.
         EXPECT_EQ(model->GetModelLevel(), RoomManager::Instance->GetRoomLevelCount(model->GetRoomId()));
       }},
      {"Log Player Prefs",
       [this] {
         // Equal counts of five mean that the listed preferences all have type 2.
         EXPECT_EQ(hw.log().Count(LogLevel::Info, "Key and type "), 5);
         EXPECT_EQ(hw.log().Count(LogLevel::Info, " - Type: 2 - Value: "), 5);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    Invoke(row.label);
    // One frame passes between the action and its check, so an effect that needs a step is visible
    // by then.
    hw.Step();
    row.check();
  }
  // The variable retargets both of its actions without registering anything again.
  ASSERT_TRUE(DebugConsole::SetInt(Variables::TargetLevel, 10));
  // With the variable at 10, the jump lands on index 9 while the optimization level becomes 10
  // itself.
  Invoke("Jump to Level");
  hw.Step();
  EXPECT_EQ(GameManager::Instance->GetLevelIndex(), 9);
  Invoke("Set Optimize Level");
  EXPECT_EQ(OptimizationManager::Instance->ActiveOptimizationLevel, 10);
}

// A bad entry of the remote list is logged and ends the listing; nothing escapes the action.
TEST_F(ConsoleActionsTest, ABadLoggingListStopsAtItsEntry) {
  // Drops what building the scene logged, so the counts below come from this action alone.
  hw.log().Clear();
  RemoteConfig::GetInstance().Init(R"({"tag":"t","data":{"keys":["pref_logging_keys"],"values":["a;b,x"]}})");
  Invoke("Log Player Prefs");
  // The line for the first entry is written before the entry is found bad. A second such line
  // would mean that the listing went on to "b,x".
  EXPECT_EQ(hw.log().Count(LogLevel::Info, "Key and type "), 1);
  EXPECT_EQ(hw.log().Count(LogLevel::Error, "bad entry \"a\""), 1);
  EXPECT_EQ(hw.log().Count(LogLevel::Info, "Pref Key: "), 0);
}

// The game scene loaded by its name, as the program does: clearing reloads it.
TEST(ConsoleClearAllData, EmptiesThePreferencesAndRebuildsTheScene) {
  engine::test::HeadlessWorld hw;
  // The builder asks for the current world when it runs, so the same registration serves both the
  // first load and the reload.
  engine::SceneManager::Register(SceneIndex::kGame, "Game", [] { BuildGameWorld(*engine::World::Current()); });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
  hw.Step(3);
  RegisterConsoleActions::Instance->Init();
  VurnPrefAdapter::SetInt("SomeProgress", 3);
  // Kept only to compare identities; it must not be dereferenced once the scene has been rebuilt.
  RegisterConsoleActions* before = RegisterConsoleActions::Instance.Get();
  ASSERT_TRUE(DebugConsole::Invoke("Clear All Data"));
  // The default of -1 tells a removed key from the stored 3. The preferences are already empty
  // here, before any frame has passed.
  EXPECT_EQ(VurnPrefAdapter::GetInt("SomeProgress", -1), -1);
  EXPECT_EQ(RegisterConsoleActions::Instance.Get(), before) << "the reload waits for the end of the frame";
  hw.Step(3);
  EXPECT_NE(RegisterConsoleActions::Instance.Get(), nullptr);
  EXPECT_NE(RegisterConsoleActions::Instance.Get(), before) << "the scene was built again";
  EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Game");
}

}  // namespace
}  // namespace pruxa::test
