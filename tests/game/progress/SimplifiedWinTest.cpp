/*
 * Drives the simplified win decorator through a stepped headless world, with the remote switch set
 * from a config document built in memory. The fixture puts a counting showroom behind the locator
 * and hands the decorator a canvas group and two layout objects. Each test sets the switch, opens
 * the win, steps the clock, then reads the active layout, the group's alpha, the completion count
 * and the showroom's counters. The switch has to be set before the opening, because the decorator
 * picks its layout when shown.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/shop/showroom/NullShowroom.h"
#include "game/shop/showroom/ShowroomLocator.h"
#include "game/ui/levelend/P2SimplifiedWinUiDecorator.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

struct CountingShowroom : NullShowroom {
  int enters = 0, exits = 0;
  void OnEnter() override { ++enters; }
  void OnExit() override { ++exits; }
};

class SimplifiedWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto counting = std::make_unique<CountingShowroom>();
    // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
    showroom = counting.get();
    engine::GameObject::Create("ShowroomLocator")->AddComponent<ShowroomLocator>()->Provide(std::move(counting));
    group = engine::GameObject::Create("Win")->AddComponent<engine::CanvasGroup>();
    production = engine::GameObject::Create("Production");
    alternative = engine::GameObject::Create("Alternative");
  }
  void TearDown() override {
    // The config is a singleton that outlives the fixture, so a switch left in it would reach the
    // next test.
    RemoteConfig::GetInstance().Clear();
  }

  static void Switch(bool on) {
    nlohmann::json doc = {{"tag", "t1"},
                          {"data", {{"keys", {RemoteConfigUtility::GetInstance().GetQuilmKey(RemoteKey::IS_V2_SIMPLIFIED, true)}},
                                    {"values", {on ? "true" : "false"}}}}};
    // A failed ASSERT returns from this helper alone; the calling test runs on.
    ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump()));
  }
  void Open(bool isMagazine) {
    decorator.OnShow(group, [this] { ++completed; }, production, alternative, isMagazine);
  }

  engine::test::HeadlessWorld hw;
  CountingShowroom* showroom = nullptr;  // owned by the locator
  P2SimplifiedWinUiDecorator decorator;
  engine::CanvasGroup* group = nullptr;
  engine::GameObject* production = nullptr;
  engine::GameObject* alternative = nullptr;
  int completed = 0;
};

TEST_F(SimplifiedWinTest, StandardLayoutCompletesAtOnceWhenOffOrForTheMagazine) {
  struct Case {
    bool on, magazine;
  };
  // The fourth pair, on and not the magazine, is the one that gives the simplified layout.
  for (Case c : {Case{false, false}, {false, true}, {true, true}}) {
    SCOPED_TRACE(std::to_string(c.on) + "/" + std::to_string(c.magazine));
    Switch(c.on);
    completed = 0;
    group->SetAlpha(1);
    Open(c.magazine);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(production->ActiveSelf());
    EXPECT_FALSE(alternative->ActiveSelf());
    EXPECT_EQ(group->Alpha(), 1.0f);
    decorator.OnHide();
  }
  EXPECT_EQ(showroom->enters, 0);
  EXPECT_EQ(showroom->exits, 0) << "the magazine cover never leaves the showroom";
}

TEST_F(SimplifiedWinTest, SimplifiedLayoutStaysHiddenThroughTheStagingThenFadesIn) {
  Switch(true);
  Open(false);
  EXPECT_TRUE(alternative->ActiveSelf());
  EXPECT_FALSE(production->ActiveSelf());
  EXPECT_EQ(showroom->enters, 1);
  // The two steps bracket the end of the staging: not complete at 1.7 s, complete by 1.9 s.
  hw.StepSeconds(1.7f);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(group->Alpha(), 0.0f);
  hw.StepSeconds(0.2f);
  EXPECT_EQ(completed, 1);
  hw.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  decorator.OnHide();
  EXPECT_EQ(showroom->exits, 1);
}

TEST_F(SimplifiedWinTest, TheGameTimePartOfTheStagingWaitsWhileTheGameIsPaused) {
  Switch(true);
  engine::Time::SetTimeScale(0);
  Open(false);
  hw.StepSeconds(5.0f);
  EXPECT_EQ(completed, 0);
  engine::Time::SetTimeScale(1);
  // From a fresh start 1.7 s is too short, so finishing within 1.6 s shows that some staging was
  // already done.
  hw.StepSeconds(1.6f);
  EXPECT_EQ(completed, 1) << "the real-time part already ran while paused";
}

TEST_F(SimplifiedWinTest, HideReadsTheSwitchAgain) {
  Switch(true);
  Open(false);
  // Entered with the switch on, hidden with it off: no exit is counted. The second half swaps the
  // order and gets an exit without an enter.
  Switch(false);
  decorator.OnHide();
  EXPECT_EQ(showroom->exits, 0);

  Switch(false);
  Open(false);
  Switch(true);
  decorator.OnHide();
  EXPECT_EQ(showroom->exits, 1);
}

TEST_F(SimplifiedWinTest, StagingEndingAfterTheDecoratorIsGoneDoesNothing) {
  Switch(true);
  {
    // The inner block destroys this decorator before the clock moves, while the counter its
    // callback captures lives on in the fixture.
    P2SimplifiedWinUiDecorator shortLived;
    shortLived.OnShow(group, [this] { ++completed; }, production, alternative, false);
  }
  hw.StepSeconds(3.0f);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(group->Alpha(), 0.0f);
}

}  // namespace
}  // namespace pruxa::test
