/*
 * Checks how a level gets started by a tap and what the run then collects. Raising
 * OnLevelInitialized arms LevelStarter, a press on the scene starts the level through GameManager,
 * and OnLevelStarted tells the listeners, here a counter and a start trigger. The armed state is
 * read through static calls on LevelStarter, so the tests check it beside the number of starts.
 * Taps take effect as the world steps, so each check of a tap's result comes after a few steps.
 * The last test carries the same path on into a walk over heels and gems.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelStartTrigger.h"
#include "game/gameplay/pickups/Gem.h"
#include "game/gameplay/pickups/HeelPart.h"
#include "tests/game/pickups/PickupFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::Vector2;

namespace {

// Counts level starts.
struct StartCounter {
  int starts = 0;
  engine::Subscription sub;
  // The callback captures this, so a counter has to stay at its address while subscribed; a copy
  // would leave the counting with the original.
  StartCounter() { sub = GameManager::OnLevelStarted.Add([this] { ++starts; }); }
};

// A full-screen canvas holding one panel over the bottom-left 400 x 400 pixels.
void AddPanel() {
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  engine::GameObject* root = engine::GameObject::CreateUi("Canvas", nullptr);
  root->AddComponent<engine::Canvas>();
  root->AddComponent<engine::CanvasScaler>();
  root->AddComponent<engine::GraphicRaycaster>();
  root->GetComponent<engine::Canvas>()->Fit();
  engine::GameObject* panel = engine::GameObject::CreateUi("Panel", root->transform());
  auto* rt = static_cast<engine::RectTransform*>(panel->transform());
  // Both anchors sit on one point, so the size delta is the panel's whole size, and the zero pivot
  // makes it grow up and right from the corner. A press at 200, 200 therefore lands on it and one
  // at 540, 960 misses it.
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({400, 400});
  rt->SetAnchoredPosition({0, 0});
  panel->AddComponent<engine::Image>();
}

TEST(TapToStart, APressOnTheUiWaitsForThePressOnTheScene) {
  PickupScene s;
  StartCounter counter;
  AddPanel();
  s.hw.Step();
  // This point is clear of the panel, so the missing start can only come from the level not being
  // initialized yet.
  s.hw.Tap({540, 960});
  s.hw.Step(2);
  EXPECT_EQ(counter.starts, 0) << "not armed before the level is built";
  GameManager::OnLevelInitialized.Raise();
  EXPECT_TRUE(LevelStarter::IsCheckingInput());
  s.hw.Tap({200, 200});
  s.hw.Step(2);
  EXPECT_EQ(counter.starts, 0) << "a press on a panel leaves tap to start armed";
  EXPECT_TRUE(LevelStarter::IsCheckingInput());
  s.hw.Tap({540, 960});
  s.hw.Step(2);
  EXPECT_EQ(counter.starts, 1);
  EXPECT_TRUE(s.game->IsPlaying);
  EXPECT_FALSE(LevelStarter::IsCheckingInput());
}

TEST(TapToStart, StartsOncePerLevelBuildAndObeysTheCityMapSwitch) {
  PickupScene s;
  StartCounter counter;
  GameManager::OnLevelInitialized.Raise();
  s.hw.Tap({540, 960});
  // Both presses are made before the steps that follow, with no new level build between them, so
  // the second must find tap to start already used up.
  s.hw.Tap({540, 900});
  s.hw.Step(2);
  EXPECT_EQ(counter.starts, 1) << "two presses in one level build start it once";
  // The next build arms it again; the city map disarms it while open.
  GameManager::OnLevelInitialized.Raise();
  // The switch has to come after the raise, because the raise arms tap to start and would undo an
  // earlier false.
  LevelStarter::SetCheckInput(false);
  s.hw.Tap({540, 960});
  s.hw.Step(2);
  EXPECT_EQ(counter.starts, 1);
  LevelStarter::SetCheckInput(true);
  s.hw.Tap({540, 960});
  s.hw.Step(2);
  EXPECT_EQ(counter.starts, 2);
  // A disabled starter no longer hears the level builds.
  s.starter->SetEnabled(false);
  // The start just before left tap to start disarmed, so if the disabled starter still listened,
  // this raise would arm it again and the next check would fail.
  GameManager::OnLevelInitialized.Raise();
  EXPECT_FALSE(LevelStarter::IsCheckingInput());
}

TEST(TapToStart, TheStartTriggerRunsItsActionsWhenTheLevelStarts) {
  PickupScene s;
  auto* trigger = engine::GameObject::Create("Gate")->AddComponent<LevelStartTrigger>();
  int opened = 0;
  // The null entry sits between two real actions on purpose: the list must get past it for the
  // animation call behind it to run and write its log line.
  trigger->TriggerEvent = {[&] { ++opened; }, nullptr, [trigger] { trigger->PlayAnimation(); }};
  s.hw.Step();
  GameManager::OnLevelInitialized.Raise();
  EXPECT_EQ(opened, 0);
  s.hw.Tap({540, 960});
  s.hw.Step(2);
  EXPECT_EQ(opened, 1);
  // Without an animator on the gate there is nothing to open: one line, no error.
  EXPECT_EQ(s.hw.log().Count(engine::LogLevel::Info, "Level Start Trigger 1"), 1);
  EXPECT_EQ(s.hw.log().Errors(), 0);
}

// Tap, walk through heel pieces and gems: the stack and the in-level gem cache rise, each pickup counted once.
TEST(PickupRun, TapThenWalkThroughHeelsAndGems) {
  PickupScene s;
  s.SpawnCharacter();
  engine::GameObject* single = s.Place(kHeelPath, {0, 0, 5});
  engine::GameObject* triple = s.Place(kHeelPath, {0, 0, 11});
  // With this data the second pickup is worth three pieces, so the height goes from 1 straight to
  // 4 and the collect counter also ends at 4.
  triple->GetComponent<HeelPart>()->LoadData(R"({"_a":3})");
  std::vector<engine::GameObject*> gems;
  for (float z : {7.0f, 8.0f, 14.0f, 15.0f}) gems.push_back(s.Place(kGemPath, {0, 0, z}));
  GameManager::OnLevelInitialized.Raise();
  // A full second passes with the level armed but not tapped, enough for her to move or collect
  // something if she did not wait.
  s.hw.StepSeconds(1);
  EXPECT_EQ(s.Heels()->Height, 0) << "she waits for the tap";
  EXPECT_EQ(GemManager::GetPlayerGemCacheCount(), 0);

  s.hw.Tap({540, 960});
  std::vector<int> heights, caches;
  // At 0.02 s a frame, 250 steps give her 5 s to get from z 0.175 past z 20, so she has to average
  // about 4 units a second.
  for (int i = 0; i < 250; ++i) {
    s.hw.Step();
    // A value is noted just when it differs from the last one, so each list is the sequence of
    // changes. A gem counted twice in one step would show as a jump from 0 to 2, which the final
    // total alone could not place.
    if (heights.empty() || heights.back() != s.Heels()->Height) heights.push_back(s.Heels()->Height);
    if (caches.empty() || caches.back() != GemManager::GetPlayerGemCacheCount())
      caches.push_back(GemManager::GetPlayerGemCacheCount());
  }
  ASSERT_GT(s.character->transform()->Position().z, 20.0f) << "she walked past every pickup";
  EXPECT_EQ(heights, (std::vector<int>{0, 1, 4}));
  EXPECT_EQ(caches, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(s.Heels()->CollectCounter, 4);
  EXPECT_EQ(GemManager::GetPetGemCacheCount(), 0);
  EXPECT_FALSE(single->ActiveSelf());
  EXPECT_FALSE(triple->ActiveSelf());
  // Collected pickups are switched off rather than destroyed, so the pointers kept from placing
  // them can still be read after the run.
  for (engine::GameObject* gem : gems) {
    EXPECT_FALSE(gem->ActiveSelf());
    EXPECT_FALSE(gem->GetComponent<Gem>()->IsCollectable());
  }
  // No pickup met a missing part (a sound manager, a wallet) and no level data was refused.
  EXPECT_EQ(s.hw.log().Count(engine::LogLevel::Error, "destroyed but is still being accessed"), 0) << s.hw.log().Dump();
  EXPECT_EQ(s.hw.log().Count(engine::LogLevel::Error, "Level data"), 0) << s.hw.log().Dump();
}

}  // namespace
