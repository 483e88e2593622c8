/*
 * Checks which preset the camera's preset controller applies for each game event. The fixture puts
 * a numbered preset into each slot it fills, Raise fires the static game events, and Applied steps
 * one frame and reads the number back from the x of the rig's position offset. The controller
 * remembers whether this is the first session and whether a checkpoint restart is under way, so
 * the order of events within a test matters and each result builds on the ones before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/LevelStarter.h"
#include "game/gameplay/finish/BonusFinisher.h"
#include "game/gameplay/finish/FinishManager.h"
#include "tests/game/camera/CameraFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::LogLevel;
using engine::Vector3;

namespace {

enum class Ev { Init, CheckpointInit, Start, Fail, Win, Podium };

// Each preset marks the offset's x with its own number.
struct LevelEventPresetTest : ::testing::Test, CameraScene {
  // Keeps the presets alive while the controller's slots point at them. Growth of the vector moves
  // the unique_ptrs but not the presets, so the pointers handed out by make stay valid.
  std::vector<std::unique_ptr<NewCameraConfig>> owned;

  LevelEventPresetTest() {
    auto make = [&](const char* name, float mark) {
      owned.push_back(MakePreset(name, mark));
      return owned.back().get();
    };
    presets->startConfig = make("start", 1);
    presets->newIntroZoomOutConfig = make("intro", 2);
    presets->CheckpointStartConfig = make("checkpointStart", 3);
    presets->CheckpointGameplayConfig = make("checkpointGameplay", 4);
    presets->gameplayConfig = make("gameplay", 5);
    presets->gameplayAbConfig = make("gameplayAb", 6);
    presets->failConfig = make("fail", 7);
    presets->winConfig = make("win", 8);
    presets->podiumConfig = make("podium", 9);
    presets->newPodiumConfig = make("newPodium", 10);
    presets->directSalesPodiumConfig = make("directSalesPodium", 11);
  }

  // A checkpoint restart is two events: the checkpoint notice first, then the ordinary level build
  // reached through the fallthrough. The order lets the controller know about the checkpoint when
  // the build asks for a preset.
  static void Raise(Ev e) {
    switch (e) {
      case Ev::CheckpointInit:
        GameManager::OnCheckpoint.Raise();
        [[fallthrough]];
      case Ev::Init: GameManager::OnLevelInitialized.Raise(); break;
      case Ev::Start: VurnGameManager::OnLevelStart.Raise(); break;
      case Ev::Fail: VurnGameManager::OnLevelFail.Raise(); break;
      case Ev::Win: VurnGameManager::OnLevelComplete.Raise(); break;
      case Ev::Podium: BonusFinisher::BonusFinished.Raise(); break;
    }
  }

  // The preset applied last, by its mark, once its transition has run.
  float Applied() {
    // One frame is enough only for presets whose transition fits into it. The call also advances
    // the world, so a check of the pose right after an event has to come before it.
    hw.Step();
    return rig->PositionOffset.x;
  }

  void ExpectFixedPose(const std::string& what) {
    const engine::Transform* t = rig->transform();
    // EXPECT_FLOAT_EQ allows four units in the last place, so even this tiny x has to match and a
    // plain zero would fail.
    EXPECT_FLOAT_EQ(t->Position().x, 1.0535935e-6f) << what;
    EXPECT_FLOAT_EQ(t->Position().y, 6.02f) << what;
    EXPECT_FLOAT_EQ(t->Position().z, -5.6549993f) << what;
    // The quaternion is a pure turn about x: twice the arcsine of 0.23938085 is 27.7 degrees, the
    // same angle the Euler check below reads.
    EXPECT_NEAR(engine::Quaternion::Angle(t->Rotation(), {0.23938085f, 0, 0, 0.97092575f}), 0.0f, 0.01f) << what;
    EXPECT_NEAR(t->EulerAngles().x, 27.7f, 0.01f) << what;
  }
};

TEST_F(LevelEventPresetTest, TheFirstLevelHoldsTheFixedPoseUntilItStarts) {
  Raise(Ev::Init);
  hw.ExpectLog(LogLevel::Info, "-_- Set Start Config");
  EXPECT_FALSE(rig->Enabled());
  ExpectFixedPose("at the build");
  EXPECT_EQ(rig->FollowedTarget.Get(), Follow());
  EXPECT_EQ(rig->TrackedTarget.Get(), Track());
  hw.Step(60);
  ExpectFixedPose("a second later");
  // Zero is the mark of none of the presets, so it shows that the first build left the offset
  // alone although it logged the start line.
  EXPECT_FLOAT_EQ(rig->PositionOffset.x, 0.0f);  // no preset
  Raise(Ev::Init);  // a rebuild before the start (the rig is idle and unsubscribed)
  hw.Step();
  ExpectFixedPose("after a rebuild");

  Raise(Ev::Start);
  hw.ExpectLog(LogLevel::Info, "-_- Set Gameplay Config");
  EXPECT_TRUE(rig->Enabled());
  EXPECT_FALSE(presets->IsFirstSession());
  EXPECT_FLOAT_EQ(Applied(), 5);
  // Where the rig comes to rest: the follow marker plus the offset, with x from the gameplay
  // preset's mark 5 and y and z as 5 and -6.
  const Vector3 settled = Follow()->Position() + Vector3{5, 5, -6};
  const float before = Vector3::Distance(rig->transform()->Position(), settled);
  hw.Step(120);
  // Each tick covers a share of the remaining way, so the rig nears the point without a fixed
  // arrival time. The test therefore asks for less than one percent of the first distance.
  EXPECT_LT(Vector3::Distance(rig->transform()->Position(), settled), before * 0.01f);  // glided from the pose

  // Later builds apply the start preset and the rig's own reset puts it at its creation pose.
  Raise(Ev::Init);
  // Compared before any further step, because the next tick would already move the rig towards its
  // target.
  EXPECT_EQ(rig->transform()->Position(), kCreationPosition);
  EXPECT_FLOAT_EQ(Applied(), 1);
}

TEST_F(LevelEventPresetTest, EventTable) {
  // The rows run one after another on the same controller. In the second, a checkpoint build gives
  // 3 and the start after it 4, while the next ordinary build gives 1 and its start 5 again. With
  // the deprecated camera, every start gives 6, after a checkpoint too.
  struct Case {
    const char* name;
    bool deprecatedCamera;
    std::vector<std::pair<Ev, float>> steps;  // event, mark of the preset it applies
  } cases[] = {
      {"normal levels", false,
       {{Ev::Start, 5}, {Ev::Fail, 7}, {Ev::Init, 1}, {Ev::Start, 5}, {Ev::Win, 8}, {Ev::Podium, 9}, {Ev::Init, 1}}},
      {"checkpoint restart, then a normal level", false,
       {{Ev::Start, 5}, {Ev::Fail, 7}, {Ev::CheckpointInit, 3}, {Ev::Start, 4}, {Ev::Fail, 7}, {Ev::Init, 1},
        {Ev::Start, 5}}},
      {"deprecated camera: a checkpoint restart, then a normal level", true,
       {{Ev::Start, 6}, {Ev::CheckpointInit, 3}, {Ev::Start, 6}, {Ev::Init, 1}, {Ev::Start, 6}, {Ev::Init, 1}}},
  };
  for (const Case& c : cases) {
    StoreLiteralRemote({{CameraConfigController::kDeprecatedCameraKey, c.deprecatedCamera ? "true" : "false"}});
    // Not checked, because its result depends on the row: the first row meets the first session,
    // where no preset is applied, and the later rows get the start preset.
    Raise(Ev::Init);
    int i = 0;
    for (auto [event, mark] : c.steps) {
      Raise(event);
      EXPECT_FLOAT_EQ(Applied(), mark) << c.name << ", step " << i;
      ++i;
    }
    // A leftover checkpoint would change the first start of the next row from 5 to 4.
    EXPECT_FALSE(presets->IsCheckpoint()) << c.name;
  }
}

TEST_F(LevelEventPresetTest, LogLinesNameEachPreset) {
  Raise(Ev::Init);
  Raise(Ev::Start);
  Raise(Ev::CheckpointInit);
  Raise(Ev::Fail);
  Raise(Ev::Win);
  Raise(Ev::Podium);
  // Applies the intro preset, mark 2, without adding a line to the expected log.
  LevelStarter::TurnStarted.Raise();  // nothing raises it in this flow
  EXPECT_FLOAT_EQ(Applied(), 2);
  std::vector<std::string> lines;
  // Keeps the lines that begin with the prefix, in order. The checkpoint restart raises two events
  // but must leave one line, not a start line as well.
  for (const auto& e : hw.log().Entries())
    if (e.message.rfind("-_- ", 0) == 0) lines.push_back(e.message);
  EXPECT_EQ(lines, (std::vector<std::string>{"-_- Set Start Config", "-_- Set Gameplay Config",
                                             "-_- Set Checkpoint Config", "-_- Set Fail Config",
                                             "-_- Set Win Config", "-_- Set Podium Config"}));
}

TEST_F(LevelEventPresetTest, PodiumPresetByLevelKind) {
  // Direct sales wins over everything else. The new podium counts only outside a challenge, so
  // {false, true, true} falls back to the ordinary preset, mark 9.
  struct Case {
    bool directSales, newPodium, challenge;
    float mark;
  } cases[] = {{true, true, false, 11}, {true, false, false, 11}, {false, true, false, 10},
               {false, true, true, 9}, {false, false, false, 9}};
  GameManager::Instance = game;
  for (const Case& c : cases) {
    game->SetDirectSales(c.directSales);
    game->SetChallenge(c.challenge);
    FinishManager::NewPodiumEnabled = c.newPodium;
    Raise(Ev::Podium);
    EXPECT_FLOAT_EQ(Applied(), c.mark) << "direct sales " << c.directSales << " new podium " << c.newPodium
                                       << " challenge " << c.challenge;
  }
}

TEST_F(LevelEventPresetTest, ABodyChangeRebindsTheMarkers) {
  Raise(Ev::Init);
  Raise(Ev::Start);
  // The new body brings new marker objects, so the rig's targets have to be bound again;
  // SetStartConfig is called directly, without any event.
  SpawnCharacter();
  presets->SetStartConfig();
  EXPECT_EQ(rig->FollowedTarget.Get(), Follow());
  EXPECT_EQ(rig->TrackedTarget.Get(), Track());
  EXPECT_FLOAT_EQ(Applied(), 1);

  // Hiding the rig object unsubscribes both controllers; showing it again restores them.
  rigObject->SetActive(false);
  Raise(Ev::Fail);
  EXPECT_FLOAT_EQ(Applied(), 1);
  rigObject->SetActive(true);
  Raise(Ev::Fail);
  EXPECT_FLOAT_EQ(Applied(), 7);
}

TEST_F(LevelEventPresetTest, ASecondPresetControllerGoesSilently) {
  auto* second = rigObject->AddComponent<CameraConfigController>();
  EXPECT_TRUE(second->IsPendingDestroy());
  EXPECT_EQ(CameraConfigController::Instance.Get(), presets);
  EXPECT_EQ(hw.log().Warnings(), 0);
  // Lets the pending removal finish, so the single log line below shows that only the first
  // controller is still listening.
  hw.Step();
  Raise(Ev::Init);
  EXPECT_EQ(hw.log().Count(LogLevel::Info, "-_- Set Start Config"), 1);
}

}  // namespace
