/*
 * Checks when animation events fire and how they reach the components beside an Animator. The
 * fixture advances a headless world in quarter-second steps, and a sink component records each
 * event it receives, so the tests compare counts with hand-worked times. The later tests swap in
 * handlers that destroy components or throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::EventSink;
using engine::test::HeadlessWorld;
using engine::test::Trace;
using P = AnimatorParameterType;

namespace {

// Each state lasts 1, so an event time reads the same as seconds or as a fraction of the loop. Run
// is added first and plays without a Play call, which the tests rely on.
std::shared_ptr<AnimatorController> EventMachine() {
  auto c = std::make_shared<AnimatorController>();
  int l = c->AddLayer("Base");
  c->AddState(l, "Run", 1, true);
  c->AddState(l, "Once", 1, false);
  c->AddState(l, "Tick", 1, true);
  c->AddEvent(l, "Run", 0.5f, "Step");
  c->AddEvent(l, "Once", 0.5f, "Hit");
  c->AddEvent(l, "Tick", 0, "Tick");
  return c;
}

class AnimationEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The trace is one static list shared by the whole process, so entries from an earlier test
    // would otherwise be counted here.
    Trace().clear();
    hw.SetFrameTime(0.25f);
    go = GameObject::Create("figure");
    animator = go->AddComponent<Animator>(EventMachine());
    sink = go->AddComponent<EventSink>();
  }
  // Counts deliveries, handled or not, because the sink records the name before it returns its
  // answer.
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(sink->received.begin(), sink->received.end(), name));
  }
  HeadlessWorld hw;
  GameObject* go = nullptr;
  Animator* animator = nullptr;
  EventSink* sink = nullptr;
};

TEST_F(AnimationEventTest, FiresOncePerCrossingOfItsTime) {
  hw.Step(2);  // 0.5: (0.25, 0.5] holds it
  EXPECT_EQ(Count("Step"), 1);
  hw.Step(1);
  EXPECT_EQ(Count("Step"), 1);
  hw.Step(4);  // 1.75
  EXPECT_EQ(Count("Step"), 2);
  // From 1.75 to 3.75 the clock passes 2.5 and 3.5, which takes the count from 2 to 4.
  animator->Evaluate(2);  // one long evaluation crosses two loops
  EXPECT_EQ(Count("Step"), 4);

  animator->Play("Once");
  hw.Step(12);
  EXPECT_EQ(Count("Hit"), 1);  // a state that does not loop fires once

  animator->Play("Tick");  // an event at the entry time fires on entry, then once per loop
  animator->Evaluate(0);
  EXPECT_EQ(Count("Tick"), 1);
  animator->Evaluate(0.5f);
  EXPECT_EQ(Count("Tick"), 1);
  animator->Evaluate(0.5f);
  EXPECT_EQ(Count("Tick"), 2);
}

TEST_F(AnimationEventTest, UnhandledEventsWarnOncePerName) {
  sink->handles = false;
  // Ten steps reach 2.5, passing 0.5, 1.5 and landing on 2.5: three deliveries but a single
  // warning.
  hw.Step(10);
  EXPECT_EQ(Count("Step"), 3);
  EXPECT_EQ(hw.log().Count(LogLevel::Warning, "'Step'"), 1);
}

TEST_F(AnimationEventTest, NoneWhenFireEventsIsOff) {
  animator->SetFireEvents(false);
  hw.Step(10);
  EXPECT_TRUE(sink->received.empty());
}

// Strips every component off its object from inside the event, the animator included.
class Stripper : public Component {
 public:
  bool OnAnimationEvent(const AnimationEvent& e) override {
    Trace().push_back("strip:" + e.functionName);
    for (Component* c : GetComponents<Component>())
      if (c != transform()) DestroyImmediate(*c);
    return true;
  }
};

TEST_F(AnimationEventTest, HandlerDestroyingTheAnimatorStopsProcessing) {
  auto c = std::make_shared<AnimatorController>();
  int l = c->AddLayer("Base");
  c->AddState(l, "Pose");
  c->AddEvent(l, "Pose", 0.5f, "Strip");
  // Shares its time with Strip, so both fall due in the same step and only the loss of the
  // animator keeps this one from firing.
  c->AddEvent(l, "Pose", 0.5f, "Again");
  GameObject* body = GameObject::Create("body");
  body->AddComponent<Animator>(c);
  // Must be added before the sink: handlers run in component order, and the sink has to be still
  // waiting when the stripping happens.
  body->AddComponent<Stripper>();
  body->AddComponent<EventSink>();
  hw.Step(6);
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "strip:Strip"), 1);
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "strip:Again"), 0);
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "event:Strip"), 0);  // the later component was gone
  EXPECT_EQ(body->GetComponent<Animator>(), nullptr);
  EXPECT_EQ(hw.log().Errors(), 0);
}

class Thrower : public Component {
 public:
  bool OnAnimationEvent(const AnimationEvent&) override { throw std::runtime_error("handler failed"); }
};

TEST_F(AnimationEventTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  GameObject* other = GameObject::Create("other");
  // Comes ahead of the sink so that the exception is raised before the sink's turn.
  other->AddComponent<Thrower>();
  other->AddComponent<Animator>(EventMachine());
  auto* s = other->AddComponent<EventSink>();
  hw.Step(2);
  EXPECT_EQ(s->received, (std::vector<std::string>{"Step"}));
  hw.ExpectLog(LogLevel::Error, "handler failed");
}

}  // namespace
