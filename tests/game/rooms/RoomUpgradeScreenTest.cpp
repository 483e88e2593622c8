// The room upgrade screen on the assembled game scene with the simplified switch on, reached from the shop's
// room tab: its texts and buttons, the slide before the ad, each ad outcome, and the new level once paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/content/GameScene.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/content/SplashContent.h"
#include "game/economy/InventoryDataStore.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ModelSerializable.h"
#include "game/shop/rooms/RoomItem.h"
#include "game/shop/rooms/RoomManager.h"
#include "game/shop/rooms/RoomUpgradeUiController.h"
#include "game/shop/screen/ShopManager.h"
#include "game/shop/screen/ShopPageButtonManager.h"
#include "game/shop/showroom/ShowroomLocator.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "game/ui/popups/HoveringTextCanvasController.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace pruxa::test {
namespace {

// The scene with the simplified switch on and ads enabled. Each test builds its own, so levels,
// log and ad requests start afresh.
struct UpgradeScene : WardrobeScene {
  // Built after the base class, whose stepped world it needs.
  AdHarness ads{hw};
  ModelSerializable* model = nullptr;

  UpgradeScene() : WardrobeScene({{RemoteKey::IS_V2_SIMPLIFIED, "true"}}) {
    model = InventoryManager::Instance->GetSelectedModel();
    ads.SetAdsEnabled(true);
  }
  // The shop from the menu, then its room tab, as the player taps them.
  RoomUpgradeUiController& OpenRoomPage(int modelLevel) {
    // Set before the shop opens, so that the page's first texts and the room already use this
    // level.
    model->SetModelLevel(modelLevel, true);
    UiLocator::GetUi<ModelsPageUiProvider>()->ShowStandard();
    hw.StepSeconds(1.5f);
    // Raises the tab button's own click event instead of calling the shop manager, so the button's
    // wiring is covered as well.
    for (const auto& ref : ShopManager::Instance->PageButtons()->Buttons())
      if (ref && ref->GetShopPageId() == ItemType::ROOM) ref->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
    hw.StepSeconds(1.5f);
    // The controller belongs to the scene; the reference holds only as long as the scene does.
    return *UiLocator::GetUi<RoomUpgradeUiController>();
  }
  // Requests are read off the log by their tag, which makes this a running total since the scene
  // began and not a count since the last call.
  int AdRequests() { return hw.log().Count(engine::LogLevel::Info, "[UpgradeRoomAction] "); }
  // False stands for a hidden piece, an unknown identifier and no active room alike. A test that
  // needs to know the room has loaded must also see a piece that is shown.
  static bool Shows(const std::string& id) {
    RoomController* room = RoomManager::Instance->GetActiveRoom();
    if (!room) return false;
    for (const auto& ref : room->Items())
      if (ref && ref->ItemIdentifier == id) return ref->gameObject()->ActiveInHierarchy();
    return false;
  }
};

// The local position, so that a group's slide can be checked as an offset from where it rested.
float X(const engine::Ref<engine::Transform>& t) { return t->LocalPosition().x; }

TEST(RoomUpgradeScreen, NamesTheRoomAndItsLevelAndOnlyToastsAtTheTop) {
  UpgradeScene s;
  RoomUpgradeUiController& screen = s.OpenRoomPage(3);
  EXPECT_TRUE(screen.IsShown());
  EXPECT_EQ(screen.RoomLevelText->text(), "3/5");
  EXPECT_EQ(screen.RoomText->text(), s.model->GetModelName() + " Room");
  EXPECT_TRUE(screen.UpgradeButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(screen.MaxButton->gameObject()->ActiveSelf());
  // Without this the loop below would pass on an empty list.
  ASSERT_FALSE(screen.HideList.empty());
  for (const auto& group : screen.HideList) EXPECT_FALSE(group->gameObject()->ActiveSelf()) << "the grid steps aside";

  // Another tab brings the shop's parts back and puts the screen away.
  ShopManager::Instance->InternalPageClick(ItemType::SKIN);
  s.hw.StepSeconds(0.5f);
  EXPECT_FALSE(screen.IsShown());
  for (const auto& group : screen.HideList) EXPECT_GT(group->Alpha(), 0.99f);

  // The level changes while another tab is open, and coming back to the room tab must refresh the
  // text and swap the two buttons.
  s.model->SetModelLevel(5, true);
  ShopManager::Instance->InternalPageClick(ItemType::ROOM);
  s.hw.StepSeconds(0.5f);
  EXPECT_EQ(screen.RoomLevelText->text(), "5/5");
  EXPECT_FALSE(screen.UpgradeButton->gameObject()->ActiveSelf());
  ASSERT_TRUE(screen.MaxButton->gameObject()->ActiveSelf());
  screen.MaxButton->onClick.Raise();
  s.hw.StepSeconds(0.6f);
  EXPECT_EQ(UiLocator::GetUi<HoveringTextCanvasController>()->HoveringText->text(), "You reached max room level!");
  EXPECT_EQ(s.AdRequests(), 0) << "the top asks for no ad";
  EXPECT_EQ(s.model->GetModelLevel(), 5);
}

// The whole purchase as played: tab, tap, slide, ad, zoom, the new pieces, the texts, the groups back; and the
// level is in the saved model.
TEST(RoomUpgradeScreen, ATapSlidesOnceThenOneAdBuysTheNextLevel) {
  UpgradeScene s;
  RoomUpgradeUiController& screen = s.OpenRoomPage(2);
  // Lamp belongs to level 2 and Plant to level 3, so this pair pins the starting level and proves
  // the room is there.
  ASSERT_TRUE(UpgradeScene::Shows("Lamp"));
  ASSERT_FALSE(UpgradeScene::Shows("Plant"));
  // The resting places are taken before the tap; the groups are later expected 250 outward from
  // them and then back on them.
  const float right = X(screen.RightHolders), left = X(screen.LeftHolders);
  // The outcome is queued before the tap, because the ad is requested during the steps that
  // follow.
  s.ads.NextRewarded(AdOutcome::Finished);
  screen.UpgradeButton->onClick.Raise();
  s.hw.StepSeconds(0.2f);
  screen.UpgradeButton->onClick.Raise();  // a second tap during the slide
  EXPECT_FALSE(screen.UpgradeButton->Interactable());
  // Time since the first tap: 0.4 s after this step with no request yet, 0.6 s after the next with
  // one. The slide's end lies in between, and the second tap at 0.2 s must not move or double it.
  s.hw.StepSeconds(0.2f);
  EXPECT_EQ(s.AdRequests(), 0) << "no ad before the slide ends";
  s.hw.StepSeconds(0.2f);
  EXPECT_EQ(s.AdRequests(), 1);
  EXPECT_NEAR(X(screen.RightHolders), right + 250, 1);
  EXPECT_NEAR(X(screen.LeftHolders), left - 250, 1);
  s.ads.Pump(4);
  s.hw.StepSeconds(0.4f);  // the zoom's head start
  EXPECT_EQ(s.model->GetModelLevel(), 3);
  EXPECT_EQ(screen.RoomLevelText->text(), "3/5") << "shown when the upgrade's tween ends";
  EXPECT_TRUE(UpgradeScene::Shows("Plant")) << "the new pieces come";
  EXPECT_TRUE(screen.UpgradeButton->Interactable());
  EXPECT_NEAR(X(screen.RightHolders), right + 250, 1) << "the groups wait a second";
  // With the 0.4 s above this makes 1.8 s after the ad, enough for the groups' wait and their way
  // back.
  s.hw.StepSeconds(1.4f);
  EXPECT_NEAR(X(screen.RightHolders), right, 1);
  EXPECT_NEAR(X(screen.LeftHolders), left, 1);
  EXPECT_EQ(s.AdRequests(), 1) << "the second tap asked for nothing";
  // Reads the stored progress and not the live model, which would show level 3 even if nothing had
  // been saved.
  const auto saved = InventoryDataStore::ReadModelProgressPref(s.model->GetModelId());
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->level, 3) << "what the next start reads";
}

TEST(RoomUpgradeScreen, AnAdThatDoesNotPayLeavesTheRoomAndGivesTheButtonBack) {
  for (AdOutcome outcome : {AdOutcome::Skipped, AdOutcome::Failed, AdOutcome::NotReady}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    // A new scene for each outcome, so that no level or queued ad carries over.
    UpgradeScene s;
    RoomUpgradeUiController& screen = s.OpenRoomPage(2);
    const float right = X(screen.RightHolders);
    s.ads.NextRewarded(outcome);
    screen.UpgradeButton->onClick.Raise();
    // Long enough for the slide to end and the ad to be requested, as in the paid purchase.
    s.hw.StepSeconds(0.6f);
    s.ads.Pump(4);
    // Half a second is enough here, while after a paid ad the groups are still out at 0.4 s.
    s.hw.StepSeconds(0.5f);
    EXPECT_EQ(s.model->GetModelLevel(), 2);
    EXPECT_FALSE(UpgradeScene::Shows("Plant"));
    EXPECT_EQ(screen.RoomLevelText->text(), "2/5");
    EXPECT_TRUE(screen.UpgradeButton->Interactable());
    EXPECT_NEAR(X(screen.RightHolders), right, 1) << "the groups come back at once";
  }
}

// Two models in the default room: switching between them changes no piece and plays nothing.
TEST(RoomUpgradeScreen, TwoModelsSharingARoomSwitchWithoutTweens) {
  UpgradeScene s;
  InventoryManager& inventory = *InventoryManager::Instance;
  std::vector<ModelSerializable*> shared;
  for (ModelId id : {ModelId::Medusa, ModelId::Lyla}) shared.push_back(inventory.GetModel(id));
  ASSERT_TRUE(shared[0] && shared[1]);
  // The test rests on this: with different rooms, the switch would load another template.
  ASSERT_EQ(shared[0]->GetRoomId(), shared[1]->GetRoomId());
  // Shelf comes with level 4, so it tells the two models apart in the one room.
  shared[0]->SetModelLevel(4, true);
  shared[1]->SetModelLevel(2, true);
  UiLocator::GetUi<ModelsPageUiProvider>()->ShowStandard();
  s.hw.StepSeconds(1);
  // First, second, first again: the room has to go down from level 4 to 2 and also back up.
  for (ModelSerializable* m : {shared[0], shared[1], shared[0]}) {
    // A copy of the current state with only the model replaced, handed straight to the showroom.
    UserActiveGameState state = inventory.GetUserActiveGameState();
    state.modelId = m->GetModelId();
    ShowroomLocator::GetShowroom().OnShowroomCharacterUpdate(state, ItemType::SKIN);
    s.hw.StepSeconds(1);
    ASSERT_NE(RoomManager::Instance->GetActiveRoom(), nullptr);
    EXPECT_EQ(RoomManager::Instance->GetActiveRoom()->RoomId, m->GetRoomId());
    EXPECT_EQ(UpgradeScene::Shows("Shelf"), m == shared[0]);
  }
  // The numbers after the room's name are the level, the upgrade flag and the instant flag. A
  // change of model is no upgrade and asks for an instant load, which is why no tween runs.
  s.hw.ExpectLog(engine::LogLevel::Info, "[ROOM_MANAGER] SetRoom Default 2 false true");
  s.hw.ExpectLog(engine::LogLevel::Info, "[ROOM_MANAGER] SetRoom Default 4 false true");
}

// The game scene loaded by its name as the program does, bought into, then loaded again from the saved data.
TEST(RoomUpgradeScreen, ABoughtLevelIsThereAfterARestart) {
  // A bare world instead of the fixture, since here the scene has to be loaded by name, and twice.
  // The switch is therefore put into the config by hand before the first load.
  engine::test::HeadlessWorld hw;
  const std::string key = RemoteConfigUtility::GetInstance().GetQuilmKey(RemoteKey::IS_V2_SIMPLIFIED, true);
  RemoteConfig::GetInstance().Init(nlohmann::json{{"data", {{"keys", {key}}, {"values", {"true"}}}}}.dump(), "test");
  // The builder runs at each load, in whatever world is current then.
  engine::SceneManager::Register(SceneIndex::kGame, "Game", [] { BuildGameWorld(*engine::World::Current()); });
  // Looks every object up again on each call, so it works on the scene of the latest load.
  const auto roomPage = [&hw] {
    UiLocator::GetUi<ModelsPageUiProvider>()->ShowStandard();
    hw.StepSeconds(1.5f);
    ShopManager::Instance->InternalPageClick(ItemType::ROOM);
    hw.StepSeconds(1.5f);
    return UiLocator::GetUi<RoomUpgradeUiController>();
  };
  ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
  hw.Step(3);
  AdHarness ads(hw);
  ads.SetAdsEnabled(true);
  InventoryManager::Instance->GetSelectedModel()->SetModelLevel(2, true);
  RoomUpgradeUiController* screen = roomPage();
  ASSERT_EQ(screen->RoomLevelText->text(), "2/5");
  ads.NextRewarded(AdOutcome::Finished);
  screen->UpgradeButton->onClick.Raise();
  hw.StepSeconds(0.6f);
  ads.Pump(4);
  hw.StepSeconds(2);
  ASSERT_EQ(screen->RoomLevelText->text(), "3/5");

  // No level is set after this load, so 3/5 can come only from what the purchase left behind.
  ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
  hw.Step(3);
  // The earlier pointer belonged to the scene just replaced and must not be used any more.
  screen = roomPage();
  EXPECT_EQ(screen->RoomLevelText->text(), "3/5");
  EXPECT_TRUE(UpgradeScene::Shows("Plant"));
  // Plant shown and Shelf hidden together mean exactly level 3, so the pieces agree with the text.
  EXPECT_FALSE(UpgradeScene::Shows("Shelf"));
  RemoteConfig::GetInstance().Clear();
}

}  // namespace
}  // namespace pruxa::test
