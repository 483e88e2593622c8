/*
 * Drives Animator components through controllers built in code and checks states, parameters and
 * the order of behaviour callbacks. The tracing behaviours append to one shared trace, which the
 * fixture clears before each test and some tests clear again to look at a single frame. Parameter
 * setters and play requests only record what is wanted; the next world step or an explicit
 * Evaluate then takes transitions and runs the callbacks. Transitions and behaviours are put on a
 * controller before an Animator is made from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;
using engine::test::LateMarker;
using engine::test::Trace;
using engine::test::TraceBehaviour;
using P = AnimatorParameterType;

namespace {

// States A (default), B, C, Fail on one layer, each with a tracing behaviour.
std::shared_ptr<AnimatorController> Machine() {
  auto c = std::make_shared<AnimatorController>("machine");
  c->AddParameter("Go", P::Trigger);
  c->AddParameter("Walk", P::Trigger);
  c->AddParameter("Fail", P::Trigger);
  c->AddParameter("Ready", P::Bool);
  c->AddParameter("Speed", P::Float, 0.5f);
  c->AddParameter("Count", P::Int, 3);
  int l = c->AddLayer("Base");
  // The state name is also passed as the trace label, so entries read like "A.Enter".
  for (const char* s : {"A", "B", "C", "Fail"}) {
    c->AddState(l, s);
    c->AddBehaviour<TraceBehaviour>(l, s, s);
  }
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // The trace outlives a test, so entries of an earlier one would otherwise show up here.
  void SetUp() override { Trace().clear(); }
  Animator* Make(std::shared_ptr<const AnimatorController> c) {
    return GameObject::Create("figure")->AddComponent<Animator>(std::move(c));
  }
  static bool In(Animator& a, const char* state, int layer = 0) { return a.GetCurrentStateInfo(layer).IsName(state); }
  HeadlessWorld hw;
};

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionConsumesIt) {
  auto c = Machine();
  c->AddTransition(0, "A", "B").If("Ready");
  c->AddTransition(0, "B", "C").If("Go");
  c->AddTransition(0, AnimatorController::AnyState, "C").If("Walk");
  Animator* a = Make(c);
  a->SetTrigger("Go");
  hw.Step(3);
  EXPECT_TRUE(In(*a, "A"));
  EXPECT_TRUE(a->GetTrigger("Go"));  // no transition out of A tests it

  a->SetBool("Ready", true);
  hw.Step();  // A -> B this frame; B -> C waits for the next (one transition per layer per update)
  EXPECT_TRUE(In(*a, "B"));
  hw.Step();
  EXPECT_TRUE(In(*a, "C"));
  EXPECT_FALSE(a->GetTrigger("Go"));

  // Any-State into the current state without CanTransitionToSelf: nothing, and the trigger waits.
  Trace().clear();
  a->SetTrigger("Walk");
  hw.Step(2);
  EXPECT_TRUE(In(*a, "C"));
  EXPECT_TRUE(a->GetTrigger("Walk"));
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "C.Enter"), 0);
  a->ResetTrigger("Walk");
  EXPECT_FALSE(a->GetTrigger("Walk"));
}

TEST_F(AnimatorTest, SelfTransitionReentersWhenAllowed) {
  auto c = Machine();
  c->AddTransition(0, AnimatorController::AnyState, "A").If("Go").CanTransitionToSelf();
  Animator* a = Make(c);
  hw.Step();
  Trace().clear();
  a->SetTrigger("Go");
  hw.Step();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"A.Exit", "A.Enter", "A.Update"}));
  EXPECT_FALSE(a->GetTrigger("Go"));
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirst) {
  auto c = Machine();
  c->AddTransition(0, "A", "B").If("Walk");
  c->AddTransition(0, AnimatorController::AnyState, "Fail").If("Fail");
  Animator* a = Make(c);
  hw.Step();
  // Both transitions could be taken from A. The Any-State one wins although it was added last, and
  // Walk stays set because its transition was not taken.
  a->SetTrigger("Walk");
  a->SetTrigger("Fail");
  hw.Step();
  EXPECT_TRUE(In(*a, "Fail"));
  EXPECT_TRUE(a->GetTrigger("Walk"));
  EXPECT_FALSE(a->GetTrigger("Fail"));
}

// A trigger set in a physics step is acted on in that frame's animator phase, after every script phase.
class FixedTrigger : public Component {
 public:
  Animator* animator = nullptr;
  // Makes the trigger a single shot: FixedUpdate clears it, so later physics steps leave the
  // animator alone.
  bool armed = false;
  void FixedUpdate() override {
    if (armed) animator->SetTrigger("Go");
    armed = false;
  }
};

TEST_F(AnimatorTest, ExitEnterAndUpdateRunInTheAnimatorPhaseOfTheTriggerFrame) {
  auto c = Machine();
  c->AddTransition(0, "A", "B").If("Go");
  Animator* a = Make(c);
  auto* trigger = a->gameObject()->AddComponent<FixedTrigger>();
  trigger->animator = a;
  a->gameObject()->AddComponent<LateMarker>();
  hw.SetFrameTime(0.02f);  // one fixed step per frame
  // Lets the animator enter A first, so the trace of the next step holds nothing but the trigger
  // frame.
  hw.Step(2);
  Trace().clear();
  trigger->armed = true;
  hw.Step();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"late", "A.Exit", "B.Enter", "B.Update"}));
}

TEST_F(AnimatorTest, ConditionModes) {
  struct Case {
    const char* name;
    void (*add)(AnimatorController::TransitionBuilder&);
    void (*set)(Animator&);
    bool fires;
  };
  // Speed starts at 0.5 and Count at 3. Greater is strict, so 0.5 against 0.5 does not fire. In
  // the last case Ready holds but 0.5 is not below 0.1, and one failing condition is enough to
  // block the transition.
  const Case cases[] = {
      {"If bool", [](auto& t) { t.If("Ready"); }, [](Animator& a) { a.SetBool("Ready", true); }, true},
      {"If bool unset", [](auto& t) { t.If("Ready"); }, [](Animator&) {}, false},
      {"IfNot bool", [](auto& t) { t.IfNot("Ready"); }, [](Animator&) {}, true},
      {"Greater", [](auto& t) { t.Greater("Speed", 0.5f); }, [](Animator& a) { a.SetFloat("Speed", 0.6f); }, true},
      {"Greater equal", [](auto& t) { t.Greater("Speed", 0.5f); }, [](Animator&) {}, false},
      {"Less", [](auto& t) { t.Less("Speed", 0.5f); }, [](Animator& a) { a.SetFloat("Speed", 0.4f); }, true},
      {"Equals", [](auto& t) { t.Equals("Count", 3); }, [](Animator&) {}, true},
      {"NotEqual", [](auto& t) { t.NotEqual("Count", 3); }, [](Animator& a) { a.SetInteger("Count", 4); }, true},
      {"Greater int", [](auto& t) { t.Greater("Count", 3); }, [](Animator& a) { a.SetInteger("Count", 4); }, true},
      {"all must hold",
       [](auto& t) { t.If("Ready").Less("Speed", 0.1f); },
       [](Animator& a) { a.SetBool("Ready", true); }, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = Machine();
    auto t = c->AddTransition(0, "A", "B");
    k.add(t);
    Animator* a = Make(c);
    k.set(*a);
    // One step is enough: the first evaluation enters A and can already take a transition out of
    // it.
    hw.Step();
    EXPECT_EQ(In(*a, "B"), k.fires);
  }
}

TEST_F(AnimatorTest, AuthoringErrorsThrow) {
  auto c = Machine();
  // Mistakes are reported while the controller is being built: an unknown state or parameter, a
  // condition that does not fit the parameter type, a name used twice, a zero length, or an event
  // time above 1, which is the end of the state.
  EXPECT_THROW(c->AddTransition(0, "A", "Nowhere"), ArgumentOutOfRange);
  EXPECT_THROW(c->AddTransition(0, "A", "B").If("Missing"), ArgumentOutOfRange);
  EXPECT_THROW(c->AddTransition(0, "A", "B").Greater("Ready", 1), ArgumentOutOfRange);  // bool is not a number
  EXPECT_THROW(c->AddTransition(0, "A", "B").If("Speed"), ArgumentOutOfRange);
  EXPECT_THROW(c->AddState(0, "A"), ArgumentOutOfRange);
  EXPECT_THROW(c->AddState(0, "Zero", 0), ArgumentOutOfRange);
  EXPECT_THROW(c->AddParameter("Go", P::Bool), ArgumentOutOfRange);
  EXPECT_THROW(c->AddEvent(0, "A", 1.5f, "Late"), ArgumentOutOfRange);
}

TEST_F(AnimatorTest, ParameterMisuseWarnsAndReadsZero) {
  Animator* a = Make(Machine());
  // A setter of the wrong type changes nothing, which is why Ready still reads false below.
  a->SetFloat("Ready", 2);
  hw.ExpectLog(LogLevel::Warning, "\"Ready\" is not a float");
  a->SetTrigger("Nope");
  EXPECT_EQ(a->GetFloat("Nope"), 0);
  EXPECT_FALSE(a->GetBool("Ready"));
  EXPECT_EQ(a->GetFloat("Speed"), 0.5f);  // defaults from the controller
  EXPECT_EQ(a->GetInteger(StringToHash("Count")), 3);
  // One warning comes from SetTrigger and one from GetFloat.
  EXPECT_EQ(hw.log().Count(LogLevel::Warning, "\"Nope\" does not exist"), 2);
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStateTime) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Ready", P::Bool);
  int l = c->AddLayer("Base");
  c->AddState(l, "Intro", 0.5f, false);
  c->AddState(l, "Loop");
  c->AddState(l, "Out");
  c->AddTransition(l, "Intro", "Loop").ExitTime(1);
  c->AddTransition(l, "Loop", "Out").If("Ready").ExitTime(0.5f);
  Animator* a = Make(c);
  hw.SetFrameTime(0.125f);
  // A transition is tested against the time reached before the frame. The fourth frame starts at
  // 0.375 s, which is 0.75 of Intro, so the fifth is the first to see 1.
  hw.Step(4);  // 0.5 s: Intro reaches 1 at the end of this frame
  EXPECT_TRUE(In(*a, "Intro"));
  hw.Step();
  EXPECT_TRUE(In(*a, "Loop"));
  a->SetBool("Ready", true);
  hw.Step(3);  // Loop at 0.375
  EXPECT_TRUE(In(*a, "Loop"));
  hw.Step(2);
  EXPECT_TRUE(In(*a, "Out"));
}

TEST_F(AnimatorTest, SpeedScalesTimeAndZeroSpeedStillTransitions) {
  auto c = Machine();
  c->AddTransition(0, "A", "B").If("Go");
  Animator* a = Make(c);
  hw.SetFrameTime(0.25f);
  a->SetSpeed(2);
  hw.Step();
  // 0.25 s at speed 2 is 0.5 s in a state one second long.
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0.5f);
  a->SetSpeed(0);
  hw.Step(2);
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0.5f);
  a->SetTrigger("Go");
  // Only time is scaled by speed; transitions are still tested. B starts at 0 and stays there.
  hw.Step();
  EXPECT_TRUE(In(*a, "B"));
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0);
}

TEST_F(AnimatorTest, TimeScaleZeroStopsScaledAnimatorsOnly) {
  auto c = Machine();
  c->AddTransition(0, "A", "B").If("Go");
  Animator* scaled = Make(c);
  // Both use one controller, yet each has its own parameters, state and update mode.
  Animator* unscaled = Make(c);
  unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  hw.SetFrameTime(0.25f);
  hw.Step();
  auto* scaledA = scaled->GetBehaviour<TraceBehaviour>();
  int updates = scaledA->updates;
  Time::SetTimeScale(0);
  scaled->SetTrigger("Go");
  unscaled->SetTrigger("Go");
  hw.Step(2);
  EXPECT_TRUE(In(*scaled, "A"));
  EXPECT_EQ(scaledA->updates, updates);
  EXPECT_FLOAT_EQ(scaled->GetCurrentStateInfo(0).normalizedTime, 0.25f);
  EXPECT_TRUE(In(*unscaled, "B"));
  // B is entered in the first of the two frames, and each adds 0.25, the entering one included.
  EXPECT_FLOAT_EQ(unscaled->GetCurrentStateInfo(0).normalizedTime, 0.5f);
  Time::SetTimeScale(1);
  hw.Step();
  EXPECT_TRUE(In(*scaled, "B"));
}

TEST_F(AnimatorTest, BehavioursAreOwnedPerAnimatorAndKeepTheirFields) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Go", P::Trigger);
  c->AddParameter("Back", P::Trigger);
  int l = c->AddLayer("Base");
  c->AddState(l, "A");
  c->AddState(l, "B");
  // The reference is to the controller's own instance. Animators run copies of it, so its count
  // stays 0.
  auto& prototype = c->AddBehaviour<TraceBehaviour>(l, "B", "B");
  c->AddTransition(l, "A", "B").If("Go");
  c->AddTransition(l, "B", "A").If("Back");
  Animator* a = Make(c);
  hw.Step();
  // Three round trips enter B three times; the count survives leaving the state because the
  // instance is kept.
  for (int i = 0; i < 3; ++i) {
    a->SetTrigger("Go");
    hw.Step();
    a->SetTrigger("Back");
    hw.Step();
  }
  Animator* second = Make(c);
  hw.Step();
  EXPECT_EQ(a->GetBehaviour<TraceBehaviour>()->entries, 3);
  EXPECT_EQ(second->GetBehaviour<TraceBehaviour>()->entries, 0);
  EXPECT_EQ(prototype.entries, 0);
}

TEST_F(AnimatorTest, PlayAndCrossFadeApplyAtTheNextEvaluation) {
  Animator* a = Make(Machine());
  hw.SetFrameTime(0.25f);
  hw.Step();
  Trace().clear();
  // The request is only stored, so the state is still A until the next step. Layer -1 leaves the
  // layer open, and C is found on layer 0.
  a->Play("C", -1, 0.5f);
  EXPECT_TRUE(In(*a, "A"));
  hw.Step();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"A.Exit", "C.Enter", "C.Update"}));
  // The start at 0.5 plus this frame's 0.25.
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0.75f);

  a->CrossFade("B", 0.2f);
  // Evaluating with zero time applies the request without advancing the new state.
  a->Evaluate(0);
  EXPECT_TRUE(In(*a, "B"));
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0);
  EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("Base.B"));

  a->PlayInFixedTime("Fail", 0, 0.25f);
  a->Evaluate(0);
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0.25f);

  Trace().clear();
  // An unknown state warns and drops the request, so Fail just goes on updating.
  a->Play("Nowhere");
  hw.ExpectLog(LogLevel::Warning, "no state \"Nowhere\"");
  a->Evaluate(0);
  EXPECT_TRUE(In(*a, "Fail"));
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Fail.Update"}));
}

TEST_F(AnimatorTest, PlayBeforeTheFirstUpdateSkipsTheDefaultState) {
  Animator* a = Make(Machine());
  a->Play("B");
  hw.Step();
  // A is missing from the trace: the stored request replaces the default state before it is
  // entered.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"B.Enter", "B.Update"}));
}

TEST_F(AnimatorTest, ReenablingRestartsFromDefaults) {
  auto c = Machine();
  c->AddTransition(0, "A", "B").If("Ready");
  Animator* a = Make(c);
  a->SetBool("Ready", true);
  a->SetFloat("Speed", 2);
  hw.Step();
  EXPECT_TRUE(In(*a, "B"));
  a->SetEnabled(false);
  // Set while disabled, and dropped when enabling resets the parameters to the controller's
  // defaults.
  a->SetTrigger("Fail");
  hw.Step(2);
  EXPECT_TRUE(In(*a, "B"));  // no updates while disabled
  a->SetEnabled(true);
  EXPECT_FALSE(a->GetBool("Ready"));
  EXPECT_EQ(a->GetFloat("Speed"), 0.5f);
  EXPECT_FALSE(a->GetTrigger("Fail"));
  Trace().clear();
  hw.Step();
  EXPECT_TRUE(In(*a, "A"));
  EXPECT_EQ(Trace().front(), "A.Enter");  // no exit of B: the animator left it when disabled

  a->gameObject()->SetActive(false);  // deactivation behaves the same
  // Ready would lead from A to B, so staying in A shows that an inactive object is not evaluated.
  a->SetBool("Ready", true);
  hw.Step();
  EXPECT_TRUE(In(*a, "A"));
}

TEST_F(AnimatorTest, RebindKeepsParametersAndSkipsExitCallbacks) {
  auto c = Machine();
  c->AddTransition(0, "A", "B").If("Go");
  Animator* a = Make(c);
  a->SetTrigger("Go");
  hw.Step();
  a->SetBool("Ready", true);
  Trace().clear();
  // Go was used up by the first step, so the restart stays in A. B.Exit is missing from the trace
  // because rebinding drops the state without leaving it.
  a->Rebind();
  a->Evaluate(0);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"A.Enter", "A.Update"}));
  EXPECT_TRUE(a->GetBool("Ready"));
}

TEST_F(AnimatorTest, ControllerSwapBringsNewBehavioursAndDefaults) {
  auto first = Machine();
  first->AddTransition(0, "A", "B").If("Go");
  auto second = std::make_shared<AnimatorController>();
  second->AddParameter("Go", P::Trigger);
  int l = second->AddLayer("Other");
  second->AddState(l, "X");
  second->AddState(l, "Y");
  // Without this the first state added, X, would be the default.
  second->SetDefaultState(l, "Y");
  second->AddBehaviour<TraceBehaviour>(l, "Y", "Y");
  Animator* a = Make(first);
  a->SetTrigger("Go");
  hw.Step();
  auto* old = a->GetBehaviour<TraceBehaviour>();
  // Still set when the controller is swapped; the same name in the new controller starts from its
  // own default.
  a->SetTrigger("Go");
  a->SetController(second);
  EXPECT_FALSE(a->GetTrigger("Go"));
  Trace().clear();
  hw.Step();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Y.Enter", "Y.Update"}));
  EXPECT_NE(a->GetBehaviour<TraceBehaviour>(), old);
  EXPECT_EQ(a->GetLayerIndex("Other"), 0);
}

// Swaps the controller from inside a behaviour: the rest of that evaluation stops cleanly.
class SwapOnEnter : public StateMachineBehaviour {
 public:
  // Set on the controller's instance and copied along when an animator makes its own.
  std::shared_ptr<const AnimatorController> next;
  void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override { a.SetController(next); }
};

TEST_F(AnimatorTest, ControllerSwappedFromABehaviourStopsThatEvaluation) {
  auto next = Machine();
  auto c = Machine();
  c->AddBehaviour<SwapOnEnter>(0, "A").next = next;
  // Added after the swapping behaviour, so it is next in line when the swap happens. It must not
  // run; the one entry in the trace comes from the behaviour Machine added first.
  c->AddBehaviour<TraceBehaviour>(0, "A", "late-A");
  Animator* a = Make(c);
  hw.Step();
  EXPECT_EQ(a->Controller(), next);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"A.Enter"}));
  Trace().clear();
  hw.Step();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"A.Enter", "A.Update"}));
}

class ThrowOnEnter : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { throw std::runtime_error("enter failed"); }
};

TEST_F(AnimatorTest, AThrowingBehaviourIsLoggedAndTheStateGoesOn) {
  auto c = std::make_shared<AnimatorController>();
  int l = c->AddLayer("Base");
  c->AddState(l, "A");
  // The throwing behaviour comes before the tracing one, so the A.Enter entry shows that the
  // exception did not stop the remaining callbacks.
  c->AddBehaviour<ThrowOnEnter>(l, "A");
  c->AddBehaviour<TraceBehaviour>(l, "A", "A");
  Make(c);
  hw.Step();
  hw.ExpectLog(LogLevel::Error, "enter failed");
  EXPECT_EQ(Trace(), (std::vector<std::string>{"A.Enter", "A.Update"}));
}

TEST_F(AnimatorTest, LayersEvaluateWhateverTheirWeight) {
  auto c = Machine();
  // Weight 0 does not skip a layer: it enters and updates its state after layer 0 has finished.
  int upper = c->AddLayer("Upper", 0);
  c->AddState(upper, "Lean");
  c->AddBehaviour<TraceBehaviour>(upper, "Lean", "Lean");
  c->AddTransition(upper, "Lean", "Lean").If("Go");
  Animator* a = Make(c);
  hw.Step();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"A.Enter", "A.Update", "Lean.Enter", "Lean.Update"}));
  EXPECT_EQ(a->GetLayerWeight(1), 0);
  a->SetLayerWeight(1, 0.7f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(a->GetLayerIndex("Upper")), 0.7f);
  // Two layers exist, so 2 is one past the last. A negative index is refused below, unlike in
  // Play.
  EXPECT_THROW(a->SetLayerWeight(2, 1), ArgumentOutOfRange);
  EXPECT_THROW(a->GetCurrentStateInfo(-1), ArgumentOutOfRange);
}

}  // namespace
