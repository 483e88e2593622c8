// The interface pieces the game scene places: each reachable on the assembled scene, and each doing its part in
// the level flow (the progress bar, the hand hints, the simplified win with the model's upgrade).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputRecording.h"
#include "engine/storage/JsonUtility.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/TicketManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/core/LevelRecords.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ModelSerializable.h"
#include "game/shop/rooms/RoomManager.h"
#include "game/ui/hints/BeamTutorialCanvasController.h"
#include "game/ui/hints/ButtonHighlightComponent.h"
#include "game/ui/hints/FirstLevelDragHint.h"
#include "game/ui/hints/HoldAndDragTutorial.h"
#include "game/gameplay/camera/VurnCameraController.h"
#include "game/ui/menu/IntroUiController.h"
#include "game/ui/levelend/ProgressBarManager.h"
#include "game/ui/levelend/ProgressBarUiController.h"
#include "game/ui/levelend/ProgressBarV2MaskAnimator.h"
#include "game/ui/menu/SettingsUiController.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/WinUiController.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

// The tests have to store a value under the very key the game asks for, so they build it through
// the same utility. The versioned flag is part of that: the beam hint and the level list are
// stored with false, the other switches with true.
std::string Key(RemoteKey key, bool versioned) { return RemoteConfigUtility::GetInstance().GetQuilmKey(key, versioned); }

// Feeds the remote config as a document with two parallel arrays, matched by position: the pair
// (k, "true") becomes "k" in keys and "true" in values at the same index. Values are strings even
// for switches and numbers. Tests call it before Boot, so the settings are there when the scene is
// built. It returns void because ASSERT needs that.
void StoreRemote(const std::vector<std::pair<std::string, std::string>>& pairs) {
  nlohmann::json doc = {{"tag", "t1"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (auto& [k, v] : pairs) {
    doc["data"]["keys"].push_back(k);
    doc["data"]["values"].push_back(v);
  }
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump()));
}

// Booting is left to each test and not done in a SetUp, because remote values, saved tickets and
// an input replay must be in place before the scene is built.
class InterfaceScene : public ::testing::Test {
 protected:
  // The replay and the remote config live outside the test's world and would outlast it. Without
  // this, the next test in the process would start with this one's switches or have its taps
  // replaced by a recording.
  void TearDown() override {
    engine::Input::SetReplay(nullptr);
    RemoteConfig::GetInstance().Clear();
  }
  // Ends with one step, so the tests look at a scene that has already had its first frame.
  void Boot() {
    BuildGameWorld(hw.world());
    hw.Step();
  }
  // Dereferences the instance unchecked, so it may be called only after Boot.
  GameManager& Game() { return *GameManager::Instance; }
  // Taps at 540, the middle of the 1080-wide logical screen, then takes one more step before
  // checking that play has begun.
  void TapToStart() {
    hw.Tap({540, 900});
    hw.Step();
    ASSERT_TRUE(Game().IsPlaying);
  }
  // Searches the whole interface tree and does not go through GetUi. The result can be null, which
  // is why the waiting conditions below test it before using it.
  WinUiController* Win() const {
    return UiLocator::Instance->gameObject()->GetComponentInChildren<WinUiController>(true);
  }

  // Being a member, the world is still alive when TearDown runs and is destroyed after it.
  engine::test::HeadlessWorld hw;
};

// What the game scene must hold for each piece to be reached by the flow.
TEST_F(InterfaceScene, EveryPieceIsPlacedWithItsLook) {
  Boot();
  ProgressBarManager* manager = ProgressBarManager::Instance.Get();
  ProgressBarUiController* bar = UiLocator::GetUi<ProgressBarUiController>();
  HoldAndDragTutorial* hand = HoldAndDragTutorial::Instance.Get();
  auto* menu = UiLocator::GetUi<IntroUiController>();
  WinUiController* win = UiLocator::GetUi<WinUiController>();
  auto* settings = UiLocator::GetUi<SettingsUiController>();
  TopBarUiController* top = UiLocator::GetUi<TopBarUiController>();
  // All seven are checked before the table, because its rows dereference them while it is being
  // built. The message prints one digit for each in the same order: 1110111 means only the intro
  // menu was missing.
  ASSERT_TRUE(manager && bar && hand && menu && win && settings && top)
      << !!manager << !!bar << !!hand << !!menu << !!win << !!settings << !!top;
  const ProgressBarV2SpriteSO& v2 = manager->v2SpriteSo;
  // These are plain bools, worked out as the array is filled and not in the loop. A row that
  // reaches through several pointers must therefore test each with && before going further, or it
  // would crash before any row is reported.
  const struct {
    const char* piece;
    bool placed;
  } rows[] = {
      {"bar manager icons", manager->_heelSprite && manager->_petSprite && manager->_jewelSprite && manager->_directSalesBonus},
      {"bar manager V2 icons", v2.PreviousHeel && v2.PreviousPet && v2.CurrentHeel && v2.CurrentPet && v2.NextHeel && v2.NextPet},
      {"bar state colours differ", manager->_currentColor != manager->_nextColor},
      {"bar rows and frame", manager->_progressBarV1 && manager->_progressBarV2 && manager->_bg},
      {"five slots a row", bar->Count() == 5 && bar->V2Count() == 5},
      {"V2 slots know the icon set", bar->_slotsV2[0]->_spriteSo && bar->_slotsV2[0]->_spriteSo == bar->_slotsV2[4]->_spriteSo &&
                                         bar->_slotsV2[0]->_spriteSo->PreviousHeel},
      {"mask animator", ProgressBarV2MaskAnimator::Instance.Get() != nullptr},
      {"level-end place", bar->_levelEndPos && bar->_startPos && bar->_backGround},
      {"drag hint parts", hand->Canvas && hand->Circle && hand->HandParent && hand->Circle->Parent()},
      {"drag hint driver", hand->GetComponent<FirstLevelDragHint>() != nullptr},
      {"drag hint camera", hand->GetComponent<VurnCameraController>() != nullptr},
      {"beam hint screen", UiLocator::GetUi<BeamTutorialCanvasController>() != nullptr},
      {"league button highlight", menu->FashionLeagueButton &&
                                      menu->FashionLeagueButton->GetComponent<ButtonHighlightComponent>() &&
                                      menu->FashionLeagueButton->GetComponent<ButtonHighlightComponent>()->Icon},
      {"win layouts", win->ProductionComponents && win->V2SimplifiedComponents},
      {"rooms", RoomManager::Instance && RoomManager::Instance->GetRoomLevelCount(RoomId::Room_Emma) > 0},
      {"settings level text bound", settings->LevelText && top->SettingsLevelText.Get() == settings->LevelText.Get()},
      {"settings shows the level", settings->LevelText && settings->LevelText->text() == top->LevelText->text() &&
                                       settings->LevelText->text() == "LEVEL 1"},
  };
  for (const auto& row : rows) EXPECT_TRUE(row.placed) << row.piece;
}

// Switched on, the bar fills every slot of the window around level 1: numbers or icons, never an empty box.
TEST_F(InterfaceScene, TheProgressBarSwitchedOnShowsLevelOneAndItsNeighbours) {
  StoreRemote({{Key(RemoteKey::PROGRESS_BAR_ACTIVE, true), "true"}});
  Boot();
  auto* bar = UiLocator::GetUi<ProgressBarUiController>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsShown());
  EXPECT_TRUE(ProgressBarManager::Instance->_progressBarV1->ActiveSelf());
  EXPECT_FALSE(ProgressBarManager::Instance->_progressBarV2->ActiveSelf());
  for (int i = 0; i < bar->Count(); ++i) {
    ProgressBarSlot& slot = *bar->_slots[static_cast<size_t>(i)];
    const bool text = slot._text->gameObject()->ActiveSelf(), icon = slot._image->gameObject()->ActiveSelf();
    // Exactly one of the two may be active: both on would overlap, both off would leave the empty
    // box.
    EXPECT_NE(text, icon) << "slot " << i;
    if (text) {
      // Slots count from 0 and levels from 1, so slot 0 reads "1" and slot 4 reads "5".
      EXPECT_EQ(slot._text->text(), std::to_string(i + 1));
    } else {
      EXPECT_NE(slot._image->sprite(), nullptr) << "slot " << i << " shows a blank icon";
    }
    // The value is an index into the slot's three state objects. Slot 0 expects only _states[1] to
    // be active and slots 1 to 4 only _states[2]; _states[0] must be off in all of them.
    const int state = i == 0 ? 1 : 2;  // level 1 is current, the rest come next
    for (int s = 0; s < 3; ++s) EXPECT_EQ(slot._states[static_cast<size_t>(s)]->ActiveSelf(), s == state);
  }
  // The top bar's quality notice takes the rows' place for a second.
  TopBarUiController* top = UiLocator::GetUi<TopBarUiController>();
  // The swap is expected at once, so the row and the notice are checked with no step between.
  top->SetQualityNotif();
  EXPECT_FALSE(ProgressBarManager::Instance->_progressBarV1->ActiveSelf());
  EXPECT_TRUE(top->QualityNotif->ActiveSelf());
  // A tenth of a second past the notice's own second, so that it has run out and the row is back.
  hw.StepSeconds(1.1f);
  EXPECT_TRUE(ProgressBarManager::Instance->_progressBarV1->ActiveSelf());
  EXPECT_FALSE(top->QualityNotif->ActiveSelf());
  // The tap that starts the level hides the bar.
  TapToStart();
  // The bar is allowed time to go after the tap; it is not expected to vanish in the same frame.
  hw.StepSeconds(0.6f);
  EXPECT_FALSE(bar->IsShown());
}

// The V2 row as built once the next unlock's picture is there (the shipped items have no pictures yet).
TEST_F(InterfaceScene, TheV2BarMarksLevelOneAsCurrent) {
  StoreRemote({{Key(RemoteKey::PROGRESS_BAR_V2_ACTIVE, true), "true"}});
  Boot();
  // Called directly, because with no pictures to show, the switch alone does not bring this row
  // up.
  ProgressBarManager::Instance->SetV2Bar();
  auto* bar = UiLocator::GetUi<ProgressBarUiController>();
  ASSERT_TRUE(bar && bar->IsShown());
  EXPECT_TRUE(ProgressBarManager::Instance->_progressBarV2->ActiveSelf());
  // Parts count from zero. In part 0 the row starts at level 1 and its fifth slot is level 5,
  // which the checks on the first and last slots confirm.
  EXPECT_EQ(ProgressBarManager::CurrentPart, 0);
  ProgressBarV2Slot& first = *bar->_slotsV2[0];
  EXPECT_TRUE(first._states[1]->ActiveSelf());
  EXPECT_EQ(first.CurrentStateText[0]->text(), "1");
  EXPECT_EQ(bar->_slotsV2[4]->NextStateText->text(), "5");
}

// The hand shows its drag after the hint's delay on level 1 and goes at the tap that starts the level.
TEST_F(InterfaceScene, TheDragHintWaitsOnLevelOneAndTheFirstTapEndsIt) {
  Boot();
  HoldAndDragTutorial& hand = *HoldAndDragTutorial::Instance;
  // GetLevel counts from zero, so 0 is the level shown to the player as 1.
  ASSERT_EQ(Game().GetLevel(), 0);
  EXPECT_FALSE(hand.IsEnable) << "not before its delay";
  // The 0.7 on top of the delay leaves time for the fade-in: the canvas group has to be above 0.9
  // by then.
  hw.StepSeconds(hand.TutorialDelayTime + 0.7f);
  ASSERT_TRUE(hand.IsEnable);
  EXPECT_TRUE(hand.Canvas->Enabled());
  EXPECT_GT(hand.GetComponent<engine::CanvasGroup>()->Alpha(), 0.9f);
  // The parent is measured because that is what the drag moves. The sample is taken while the drag
  // is running, and 0.8 seconds later it must be more than 50 further right.
  const float x0 = hand.Circle->Parent()->Position().x;
  hw.StepSeconds(0.8f);
  EXPECT_GT(hand.Circle->Parent()->Position().x, x0 + 50) << "the hand drags to the right";
  TapToStart();
  EXPECT_FALSE(hand.IsEnable);
  EXPECT_FALSE(hand.Canvas->Enabled());
}

// The jump takes levels from 1 and GetLevel gives them from 0, so jumping to 2 must read back as
// 1. Without that check, a jump that did nothing would leave the test on level 1.
TEST_F(InterfaceScene, TheDragHintStaysAwayFromLaterLevels) {
  Boot();
  Game().JumpToLevel(2);  // 1-based
  hw.Step();
  ASSERT_EQ(Game().GetLevel(), 1);
  // A full second beyond the delay, longer than the 0.7 in which the hint has appeared on level 1,
  // so a hint that is merely late cannot pass for one that stays away.
  hw.StepSeconds(HoldAndDragTutorial::Instance->TutorialDelayTime + 1);
  EXPECT_FALSE(HoldAndDragTutorial::Instance->IsEnable);
}

// The league button shines only while the league can be entered (on, and unlocked at the player's level) with
// the tickets of a run.
struct LeagueRow {
  const char* name;
  bool enabled;
  int unlockLevel;
  // The expected result, used both for the active flag and for whether the stripe moves.
  bool shines;
  // Defaults to one ticket, enough for a run, so only the row about tickets has to mention it.
  int tickets = 1;
};

class LeagueHighlight : public InterfaceScene, public ::testing::WithParamInterface<LeagueRow> {};

// The remote switches and the saved ticket count are all written before Boot, so the menu finds
// them when it decides whether the button shines.
TEST_P(LeagueHighlight, ShinesWhenTheLeagueIsOpen) {
  const LeagueRow& row = GetParam();
  StoreRemote({{Key(RemoteKey::FASHION_LEAGUE_ENABLED, true), row.enabled ? "true" : "false"},
               {Key(RemoteKey::FASHION_LEAGUE_UNLOCK_LEVEL, true), std::to_string(row.unlockLevel)}});
  VurnPrefAdapter::SetInt(TicketManager::TicketPrefName, row.tickets);  // a run's fee
  Boot();
  auto* menu = UiLocator::GetUi<IntroUiController>();
  ASSERT_TRUE(menu && menu->FashionLeagueButton);
  auto* highlight = menu->FashionLeagueButton->GetComponent<ButtonHighlightComponent>();
  ASSERT_NE(highlight, nullptr);
  EXPECT_EQ(highlight->IsShineActive(), row.shines);
  const float x0 = highlight->Shine->AnchoredPosition().x;
  hw.StepSeconds(0.3f);
  // One comparison covers both cases: a shining button's stripe must move more than 10 to the
  // right in 0.3 seconds, and the stripe of one that doesn't shine must not.
  EXPECT_EQ(highlight->Shine->AnchoredPosition().x > x0 + 10, row.shines) << "the stripe sweeps";
}

// Each of the other rows differs from "open" in one condition: the switch is off, the unlock level
// is 5 while the player is on level 1, or there are 0 tickets. The names become part of the test
// names, where GoogleTest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, LeagueHighlight,
                         ::testing::Values(LeagueRow{"off", false, 0, false}, LeagueRow{"open", true, 0, true},
                                           LeagueRow{"locked", true, 5, false},
                                           LeagueRow{"without_tickets", true, 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 1 as shipped, with a beam laid on the runway just after the start.
std::string LevelOneWithABeam() {
  auto* asset = engine::Resources::Load<engine::TextAsset>(GameManager::kLevelListPath);
  auto list = engine::JsonUtility::FromJson<SerializedLevelList>(asset ? asset->Text() : "{}");
  EXPECT_TRUE(list && !list->Levels.empty());
  // EXPECT reports a failure but carries on, so this return is what keeps Levels[0] from being
  // read on an empty list.
  if (!list || list->Levels.empty()) return "{}";
  SerializedLevel& level = list->Levels[0];
  ObjectSerializable beam;
  // There is no break, so the last obstacle of the level is the one copied. Starting from a real
  // obstacle gives the beam the type and the other transform values of a piece that already works
  // in this level.
  for (const ObjectSerializable& o : level.Objects)
    if (o.Type == ObjectType::Obstacle) beam = o;
  // The new key turns the copy into the beam, placed 3 along the runway so that she soon reaches
  // it. The copied piece's own data is cleared so that it doesn't travel with it.
  beam.Key = 70;
  beam.Transform.position = {0, 0, 3};
  beam.ObjectData.clear();
  level.Objects.push_back(beam);
  return engine::JsonUtility::ToJson(*list);
}

// The altered list reaches the game through the remote config, under the level list's key, so no
// shipped file is touched. The hint must be hidden at first and appear only once she is on the
// beam.
TEST_F(InterfaceScene, TheBeamHintShowsWhileSheWalksTheBeam) {
  StoreRemote({{Key(RemoteKey::BEAM_TUTORIAL, false), "true"},
               {Key(RemoteKey::SERIALIZED_LEVEL_LIST, false), LevelOneWithABeam()}});
  Boot();
  auto* hint = UiLocator::GetUi<BeamTutorialCanvasController>();
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(hint->IsShown());
  TapToStart();
  // Stops as soon as the hint shows, and gives up at 300 so that a hint that never comes fails the
  // test and doesn't hang it.
  ASSERT_TRUE(hw.StepUntil([&] { return hint->IsShown(); }, 5 * 60)) << "no hint on the beam";
  EXPECT_TRUE(hint->GetCanvas()->Enabled());
}

// Uses EXPECT throughout because ASSERT can't be used in a function that returns a value. A
// missing or unreadable recording is therefore reported here, and the caller goes on with whatever
// was read.
std::vector<engine::RecordedPointer> LevelOneRecording() {
  std::ifstream in(std::string(PRUXA_SOURCE_DIR) + "/tests/data/level1-to-win.jsonl", std::ios::binary);
  EXPECT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  std::string problem;
  auto events = engine::InputRecording::Read(text.str(), &problem);
  EXPECT_TRUE(problem.empty()) << problem;
  return events;
}

// A won level with the simplified switch on: the room layout (no dimmed panel) comes in after the staging, the
// progress bar at its level-end place, and the worn model has gone up a level.
TEST_F(InterfaceScene, SimplifiedWinShowsTheRoomLayoutAndRaisesTheModel) {
  StoreRemote({{Key(RemoteKey::IS_V2_SIMPLIFIED, true), "true"}, {Key(RemoteKey::PROGRESS_BAR_V2_ACTIVE, true), "true"}});
  // Set before Boot so that the recording plays from the world's first step; starting later would
  // shift its touches against the level they were made for.
  engine::Input::SetReplay(std::make_shared<engine::InputReplay>(LevelOneRecording()));
  Boot();
  ModelSerializable* model = InventoryManager::Instance->GetSelectedModel();
  ASSERT_NE(model, nullptr);
  // Read before the level is played, to be compared with the same model object after the win.
  const int before = model->GetModelLevel();
  // Waits for the layout to become active and not for the screen to be shown, because the next
  // checks need the moment when the layout is chosen but still transparent.
  ASSERT_TRUE(hw.StepUntil([&] { return Win() && Win()->V2SimplifiedComponents->ActiveSelf(); }, 40 * 60))
      << "the level was not won";
  WinUiController& win = *Win();
  EXPECT_FALSE(win.ProductionComponents->ActiveSelf());
  EXPECT_LT(win.GetCanvasGroup()->Alpha(), 0.01f) << "hidden while the room is staged";
  // Covers the staging of the room and the fade-in, after which the alpha must have gone from
  // below 0.01 to above 0.99.
  hw.StepSeconds(2.5f);
  EXPECT_EQ(model->GetModelLevel(), before + 1) << "the win raises the model once her room is there";
  EXPECT_TRUE(win.IsShown());
  EXPECT_GT(win.GetCanvasGroup()->Alpha(), 0.99f);
  auto* bar = UiLocator::GetUi<ProgressBarUiController>();
  EXPECT_TRUE(bar->IsShown()) << "the bar comes back at the level end";
  EXPECT_FALSE(bar->_backGround->ActiveSelf()) << "with the level-end effect";
}

// The counterpart of the test above: the same recording with nothing stored in the remote config.
// The panel layout is used and the model must stay at the level it had before.
TEST_F(InterfaceScene, StandardWinKeepsTheModelLevelAndShowsThePanel) {
  engine::Input::SetReplay(std::make_shared<engine::InputReplay>(LevelOneRecording()));
  Boot();
  ModelSerializable* model = InventoryManager::Instance->GetSelectedModel();
  ASSERT_NE(model, nullptr);
  const int before = model->GetModelLevel();
  ASSERT_TRUE(hw.StepUntil([&] { return Win() && Win()->IsShown(); }, 40 * 60));
  EXPECT_TRUE(Win()->ProductionComponents->ActiveSelf());
  EXPECT_FALSE(Win()->V2SimplifiedComponents->ActiveSelf());
  EXPECT_EQ(model->GetModelLevel(), before);
}

}  // namespace
}  // namespace pruxa::test
