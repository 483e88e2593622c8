/*
 * Checks single tweens from creation to their end: timing, callbacks, loops, pausing, targets and
 * the ready-made helpers for components. Creating a tween only registers it; values change when
 * the world is stepped and the matching tween pass runs, or when a call such as Complete forces
 * the end. The tests therefore create tweens, step a known number of frames and compare the
 * written values and the callback trace. Tweens also end when their target is destroyed, and
 * callbacks may end tweens while a pass is running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::FakeBody;
using engine::test::FakeGraphic;
using engine::test::FakeRect;
using engine::test::FakeGroup;
using engine::test::FakeSource;
using engine::test::HeadlessWorld;

namespace {

using Trace = std::vector<std::string>;

// Holds x by reference, so the variable has to outlive the tween. It sets no ease, so callers that
// expect plain fractions add a linear one.
Tween FloatTween(float& x, float end, float duration) {
  return Tweens::To<float>([&x] { return x; }, [&x](float v) { x = v; }, end, duration);
}

// Records every callback of a tween into a trace.
Tween& Traced(Tween& t, Trace& trace) {
  // The callbacks keep a reference to the trace, not a copy, so the trace has to live as long as
  // the tween can still call them.
  return t.OnStart([&] { trace.push_back("start"); })
      .OnStepComplete([&] { trace.push_back("step"); })
      .OnComplete([&] { trace.push_back("complete"); })
      .OnKill([&] { trace.push_back("kill"); });
}

// The needle: a zero-length rotation made in Update, whose completion starts the swing.
class Needle : public Component {
 public:
  void Update() override {
    if (done) return;
    // Set before anything else, so later frames don't create the rotation again.
    done = true;
    Tween t = Tweens::LocalRotate(*transform(), Vector3(0, 0, 45), 0);
    // Read straight after creation to show that even a zero-length tween hasn't written yet.
    zAtCreation = transform()->LocalEulerAngles().z;
    curveIndex = 3;  // set after creating the tween, read by its completion
    // Runs later, in the tween pass, so it sees fields as they are after Update has finished.
    t.OnComplete([this] {
      seenIndex = curveIndex;
      zAtCallback = transform()->LocalEulerAngles().z;
      // Created while a pass is running; it mustn't be advanced by that same pass.
      swing = FloatTween(swingValue, 1, 1).SetEase(Ease::Linear);
    });
  }
  bool done = false;
  // Starting seenIndex at -1 tells a callback that didn't run from one that read 0.
  int curveIndex = 0, seenIndex = -1;
  float zAtCreation = -1, zAtCallback = -1, swingValue = 0;
  Tween swing;
};

TEST(Tween, ZeroDurationLandsInThePassAfterTheCreatingCode) {
  HeadlessWorld hw;
  auto* needle = GameObject::Create("needle")->AddComponent<Needle>();
  hw.Step();  // Start, then Update creates it and this frame's tween pass completes it
  EXPECT_NEAR(needle->zAtCreation, 0, 1e-4);
  EXPECT_NEAR(needle->transform()->LocalEulerAngles().z, 45, 1e-3);
  EXPECT_NEAR(needle->zAtCallback, 45, 1e-3);
  EXPECT_EQ(needle->seenIndex, 3);
  // Created inside a tween callback: waits for the next pass.
  EXPECT_TRUE(needle->swing.IsActive());
  // Had the running pass picked up the new tween, this would already be above 0.
  EXPECT_EQ(needle->swingValue, 0);
  hw.Step();
  EXPECT_GT(needle->swingValue, 0);
}

TEST(Tween, NothingAppliesAtCreationAndNonPositiveDurationsAreInstant) {
  HeadlessWorld hw;
  float a = 0, b = 0, c = 0;
  Trace trace;
  Tween ta = FloatTween(a, 5, 0);
  Traced(ta, trace);
  // A negative length is treated like zero and doesn't raise an error.
  FloatTween(b, 7, -1);
  Tween tc = Tweens::DelayedCall(0, [&] { c = 1; });
  EXPECT_EQ(a, 0);
  EXPECT_EQ(c, 0);
  hw.Step();
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(c, 1);
  // An instant tween still goes through the full set of callbacks in the usual order.
  EXPECT_EQ(trace, (Trace{"start", "step", "complete", "kill"}));
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FALSE(tc.IsActive());
}

TEST(Tween, SamePassEndingsRunInCreationOrder) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.25f);
  auto* src = GameObject::Create("music")->AddComponent<FakeSource>();
  Trace trace;
  // The fade and the call below both end at 1 second. The fade was created first, so it has to
  // finish first.
  Tweens::Fade(*src, 0, 1).OnComplete([&] {
    trace.push_back("restore");
    src->SetVolume(1);
  });
  Tweens::DelayedCall(1, [&] { trace.push_back("stop"); });
  // 0.75 seconds: neither has ended yet.
  hw.Step(3);
  EXPECT_TRUE(trace.empty());
  EXPECT_LT(src->volume, 1);
  hw.Step();
  EXPECT_EQ(trace, (Trace{"restore", "stop"}));
  // The fade's last write is 0 and the callback then sets 1, so the final write has to come before
  // the completion callback.
  EXPECT_EQ(src->volume, 1);
}

TEST(Tween, KillVersusComplete) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to this plain function pointer.
    void (*act)(Tween&);
    float value;  // after half the tween and the action
    Trace trace;
  };
  // All cases act at half time, where the value is 5. A plain Kill leaves it there; the completing
  // forms jump to 10. Complete(false) still reports the step and the kill but leaves out the
  // completion callback. Further calls on an ended tween change nothing.
  const Case cases[] = {
      {"Kill()", [](Tween& t) { t.Kill(); }, 5, {"start", "kill"}},
      {"Kill(true)", [](Tween& t) { t.Kill(true); }, 10, {"start", "step", "complete", "kill"}},
      {"Complete(false)", [](Tween& t) { t.Complete(false); }, 10, {"start", "step", "kill"}},
      {"Kill() twice", [](Tween& t) { t.Kill(); t.Kill(); t.Complete(); }, 5, {"start", "kill"}},
      {"Complete() twice", [](Tween& t) { t.Complete(); t.Complete(); t.Kill(); }, 10, {"start", "step", "complete", "kill"}},
  };
  for (const Case& c : cases) {
    HeadlessWorld hw;
    hw.SetFrameTime(0.25f);
    float x = 0;
    Trace trace;
    Tween t = FloatTween(x, 10, 1).SetEase(Ease::Linear);
    Traced(t, trace);
    hw.Step(2);
    c.act(t);
    // Goes well past the tween's normal end, so a write or callback after the action would show
    // up.
    hw.Step(6);
    EXPECT_EQ(x, c.value) << c.name;
    EXPECT_EQ(trace, c.trace) << c.name;
    EXPECT_FALSE(t.IsActive()) << c.name;
  }
  // A handle that refers to no tween accepts all calls, chained ones included, and does nothing.
  Tween none;
  none.Kill();
  none.Complete();
  none.SetEase(Ease::InQuad).OnComplete([] { FAIL(); });
  EXPECT_FALSE(none.IsActive());
}

TEST(Tween, KillByTargetReachesExactlyThatObject) {
  HeadlessWorld hw;
  auto* a = GameObject::Create("A");
  auto* child = GameObject::Create("B", a->transform());
  auto* group = a->AddComponent<FakeGroup>();
  Tween onA = Tweens::Move(*a->transform(), Vector3(1, 0, 0), 1);
  Tween onChild = Tweens::Move(*child->transform(), Vector3(1, 0, 0), 1);
  Tween onGroup = Tweens::Fade(*group, 0, 1);
  int id = 0;
  // The address of a local variable serves as a unique key; what it points at isn't used.
  Tween byId = Tweens::DelayedCall(1, [] {}).SetId(&id);
  EXPECT_TRUE(Tweens::IsTweening(*a->transform()));
  // The match is on the transform alone: neither the child's transform nor a component on the same
  // object is counted.
  EXPECT_EQ(Tweens::Kill(*a->transform()), 1);
  EXPECT_FALSE(onA.IsActive());
  EXPECT_TRUE(onChild.IsActive());
  EXPECT_TRUE(onGroup.IsActive());
  EXPECT_FALSE(Tweens::IsTweening(*a->transform()));
  // Lookup by target can also finish tweens, which writes the end value at once.
  EXPECT_EQ(Tweens::Complete(*group), 1);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(Tweens::Kill(&id), 1);
  // The first call already ended it, so nothing is left to count.
  EXPECT_EQ(Tweens::Kill(&id), 0);
  // Only the child's move remains: the others were killed by target, completed, or killed by id.
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_FALSE(onChild.IsActive());
}

TEST(Tween, DeadTargetStopsWithoutWriting) {
  HeadlessWorld hw;
  auto* x = GameObject::Create("X");
  Trace trace;
  Tween t = Tweens::LocalMoveX(*x->transform(), 10, 1);
  Traced(t, trace);
  bool called = false;
  // A delayed call drives no object of its own, so it is tied to X here and has to die with it.
  Tweens::DelayedCall(0.1f, [&] { called = true; }).SetTarget(*x);
  hw.Step();
  const float before = x->transform()->LocalPosition().x;
  EXPECT_GT(before, 0);
  Destroy(*x);
  hw.Step();  // the tween pass sees it pending: dies without a write
  EXPECT_FALSE(t.IsActive());
  // Death of the target runs the kill callback but neither the step nor the completion one.
  EXPECT_EQ(trace, (Trace{"start", "kill"}));
  hw.Step(10);
  EXPECT_FALSE(called);
}

TEST(Tween, LoopsAndCurves) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.25f);
  float yoyo = 0, restart = 0, incremental = 0, curve = 0, punch = 0;
  int steps = 0;
  bool completed = false;
  FloatTween(yoyo, 1, 1).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
    completed = true;
  });
  FloatTween(restart, 1, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
  FloatTween(incremental, 1, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  // The curve spans 0 to 2, and the tween's fraction is stretched over that span: at 0.5 it reads
  // the curve at 1, gets 0.5 and writes 5.
  FloatTween(curve, 10, 1).SetEase(AnimationCurve::Linear(0, 0, 2, 1));
  FloatTween(punch, 10, 1).SetEase(AnimationCurve{{0, 0}, {1, 1}, {2, 0}});
  hw.Step(2);  // 0.5
  // The eased value at half time: 1 - 0.5 x 0.5.
  EXPECT_FLOAT_EQ(yoyo, 0.75f);
  EXPECT_FLOAT_EQ(curve, 5);    // read at 2 x 0.5
  EXPECT_FLOAT_EQ(punch, 10);   // the middle key
  hw.Step(2);  // 1.0
  EXPECT_FLOAT_EQ(yoyo, 1);
  EXPECT_EQ(steps, 1);
  // The curve has the last word at the end too; its last key is 0, so the tween finishes at its
  // start value.
  EXPECT_FLOAT_EQ(punch, 0);    // the curve's end, not the end value
  hw.Step(2);  // 1.5
  // The way back runs the same eased curve in reverse, so it passes through 0.75 again and not
  // 0.25.
  EXPECT_FLOAT_EQ(yoyo, 0.75f);
  EXPECT_FLOAT_EQ(restart, 0.5f);
  // Each incremental loop starts where the one before ended: 1 + 0.5.
  EXPECT_FLOAT_EQ(incremental, 1.5f);
  EXPECT_FALSE(completed);
  hw.Step(2);  // 2.0
  EXPECT_EQ(yoyo, 0);
  EXPECT_TRUE(completed);
  EXPECT_EQ(steps, 2);
  hw.Step(4);  // 3.0
  EXPECT_EQ(restart, 1);
  // Three loops of 1 each, while the restarting tween above ends at 1.
  EXPECT_FLOAT_EQ(incremental, 3);
}

TEST(Tween, InfiniteLoopsNeverCompleteAndCompleteEndsTheCurrentLoop) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.25f);
  float x = 0, zero = 0;
  int steps = 0, zeroSteps = 0;
  // An endless yoyo: step callbacks mark the loop ends, since completion doesn't come by itself.
  Tween t = FloatTween(x, 1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  Tween z = FloatTween(zero, 1, 0).SetLoops(-1).OnStepComplete([&] { ++zeroSteps; });
  hw.Step(6);  // 1.5: the second loop, going back
  EXPECT_TRUE(t.IsActive());
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(zeroSteps, 6);  // a zero-length loop per update, never a spin
  bool completed = false;
  t.OnComplete([&] { completed = true; });
  t.Complete();
  // Completing ends the loop in progress. That loop runs backward from 1, so the value lands on 0
  // and not on the tween's end value.
  EXPECT_EQ(x, 0);  // the end of the backward loop
  EXPECT_TRUE(completed);
  EXPECT_FALSE(t.IsActive());
}

TEST(Tween, TimeBasesAndInfiniteComponents) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.25f);
  float scaled = 0, unscaled = 0;
  FloatTween(scaled, 1, 1).SetEase(Ease::Linear);
  // SetUpdate(true) makes this tween run on unscaled time, so it moves on while the time scale is
  // 0.
  FloatTween(unscaled, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
  bool delayed = false;
  // The last argument does the same for a delayed call; two frames of 0.25 pass its 0.4.
  Tweens::DelayedCall(0.4f, [&] { delayed = true; }, true);
  Time::SetTimeScale(0);
  hw.Step(2);
  EXPECT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  EXPECT_TRUE(delayed);
  // The tweens below run on scaled time and would stand still without this.
  Time::SetTimeScale(1);

  // Bounds that open without limit: no NaN at any step, infinity taken at once, held infinity until the end.
  Vector2 v(2, 5);
  // Plain interpolation, start + (end - start) x t, would give NaN here, since infinity minus
  // infinity isn't a number. The three components cover infinite to infinite, infinite to finite
  // and finite to infinite.
  Vector3 w(Mathf::Infinity, Mathf::NegativeInfinity, 1);
  auto seq = Tweens::NewSequence();
  seq.Insert(0.5f, Tweens::To<Vector2>([&] { return v; }, [&](Vector2 x) { v = x; }, Vector2(4, Mathf::Infinity), 1)
                       .SetEase(Ease::Linear));
  Tweens::To<Vector3>([&] { return w; }, [&](Vector3 x) { w = x; }, Vector3(Mathf::Infinity, 3, Mathf::Infinity), 1);
  hw.Step(2);  // the nested tween at fraction 0, the other at 0.5
  EXPECT_EQ(v.x, 2);
  EXPECT_EQ(v.y, 5);
  EXPECT_EQ(w.x, Mathf::Infinity);
  // A start without limit can't move gradually, so it is held until the tween ends.
  EXPECT_EQ(w.y, Mathf::NegativeInfinity);
  // In the other direction the infinite end is taken from the first step on.
  EXPECT_EQ(w.z, Mathf::Infinity);
  hw.Step(2);  // fraction 0.5; the other completed
  // Halfway from 2 to 4; the infinite component beside it doesn't disturb the finite one.
  EXPECT_FLOAT_EQ(v.x, 3);
  EXPECT_EQ(v.y, Mathf::Infinity);
  EXPECT_EQ(w.y, 3);
  hw.Step(4);
  EXPECT_EQ(v.x, 4);
  EXPECT_EQ(v.y, Mathf::Infinity);
  EXPECT_FALSE(std::isnan(v.y) || std::isnan(w.x) || std::isnan(w.z));
}

// Copies the watched value during Update and again during LateUpdate. Comparing the two copies
// shows which tween pass ran in between. The pointer has to be set before the first step, as both
// methods read through it.
class PhaseProbe : public Component {
 public:
  void Update() override { inUpdate = *value; }
  void LateUpdate() override { inLate = *value; }
  float* value = nullptr;
  float inUpdate = -1, inLate = -1;
};

TEST(Tween, UpdatePhases) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.05f);
  float normal = 0, late = 0, fixed = 0;
  auto* pn = GameObject::Create("n")->AddComponent<PhaseProbe>();
  auto* pl = GameObject::Create("l")->AddComponent<PhaseProbe>();
  pn->value = &normal;
  pl->value = &late;
  // Lets the probes start before any tween exists, so the next step is the first with tweens.
  hw.Step();  // Start
  FloatTween(normal, 1, 1).SetEase(Ease::Linear);
  FloatTween(late, 1, 1).SetEase(Ease::Linear).SetUpdate(UpdatePhase::Late);
  FloatTween(fixed, 1, 0.2f).SetEase(Ease::Linear).SetUpdate(UpdatePhase::Fixed);
  hw.Step();
  // Update comes before the normal pass, so it still sees the starting value.
  EXPECT_EQ(pn->inUpdate, 0);
  EXPECT_FLOAT_EQ(pn->inLate, 0.05f);  // the normal pass runs before LateUpdate
  EXPECT_EQ(pl->inLate, 0);            // the late pass runs after it
  EXPECT_FLOAT_EQ(late, 0.05f);
  // Fixed steps of 0.02 s: the second frame makes the accumulator reach 5 steps.
  hw.Step();
  // Five fixed steps make 0.1 of the 0.2 seconds, so half the way.
  EXPECT_NEAR(fixed, 5 * 0.02f / 0.2f, 1e-5);
}

TEST(Tween, PauseRestartFromRelativeAndIntegers) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.25f);
  float p = 0, rel = 10, from = 0;
  int n = 0, m = 0;
  bool started = false;
  // Pausing before the first step also holds back the start callback, which then runs only after
  // Play.
  Tween paused = FloatTween(p, 1, 1).SetEase(Ease::Linear).OnStart([&] { started = true; });
  paused.Pause();
  // The end is taken as an offset from the value at the start: 10 + 5 = 15.
  FloatTween(rel, 5, 1).SetRelative();
  // Begins at 100 and runs to the given end, so half time reads 50.
  FloatTween(from, 0, 1).SetEase(Ease::Linear).From(100.0f);
  Tweens::To<int>([&] { return n; }, [&](int v) { n = v; }, 5, 1).SetEase(Ease::Linear);
  // After 0.5 of 1.2 seconds the raw value is 6 x 0.4167 = 2.5, the same as for n but reached
  // through a division that isn't exact.
  Tweens::To<int>([&] { return m; }, [&](int v) { m = v; }, 6, 1.2f).SetEase(Ease::Linear);
  hw.Step(2);  // 0.5
  EXPECT_FALSE(started);
  EXPECT_EQ(p, 0);
  EXPECT_FLOAT_EQ(from, 50);
  EXPECT_EQ(n, 2);  // 2.5 rounds to even
  EXPECT_EQ(m, 2);  // 2.5 as well
  paused.Play();
  hw.Step(2);
  EXPECT_TRUE(started);
  // Time spent paused doesn't count: only the two steps since Play do.
  EXPECT_FLOAT_EQ(p, 0.5f);
  EXPECT_EQ(rel, 15);
  paused.Restart();
  // Restart writes the starting value at once, without waiting for a step.
  EXPECT_EQ(p, 0);
  hw.Step();
  EXPECT_FLOAT_EQ(p, 0.25f);
}

TEST(Tween, RotationModesAndJump) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.25f);
  auto* fast = GameObject::Create("fast")->transform();
  auto* beyond = GameObject::Create("beyond")->transform();
  auto* add = GameObject::Create("add")->transform();
  auto* jump = GameObject::Create("jump")->transform();
  fast->SetLocalEulerAngles(Vector3(0, 0, 350));
  add->SetLocalEulerAngles(Vector3(0, 90, 0));
  jump->SetLocalPosition(Vector3(0, 1, 0));
  Tweens::LocalRotate(*fast, Vector3(0, 0, 10), 1).SetEase(Ease::Linear);
  // This mode keeps angles beyond a full turn. Taking the short way, 0 to 360 would be no movement
  // at all.
  Tweens::LocalRotate(*beyond, Vector3(0, 0, 360), 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Tweens::LocalRotate(*add, Vector3(90, 0, 0), 1, RotateMode::LocalAxisAdd);
  // Goes to (4, 1, 0) in one hop of height 2 lasting 1 second.
  Tweens::LocalJump(*jump, Vector3(4, 1, 0), 2, 1, 1);
  hw.Step(2);
  // The angle may be read as 0 or as 360; the remainder folds the two together.
  EXPECT_NEAR(std::fmod(fast->LocalEulerAngles().z + 360.0f, 360.0f), 0, 1e-3);  // the short way through 360
  EXPECT_NEAR(beyond->LocalEulerAngles().z, 180, 1e-3);                           // a whole turn
  EXPECT_NEAR(jump->LocalPosition().x, 2, 1e-5);
  // The hop's 2 on top of the starting height of 1.
  EXPECT_NEAR(jump->LocalPosition().y, 3, 1e-5);  // top of the hop
  hw.Step(2);
  EXPECT_NEAR(fast->LocalEulerAngles().z, 10, 1e-3);
  // The added turn stands on the right, so it is about the object's own axes. The other order
  // would turn about the parent's axes and end elsewhere.
  const Quaternion expected = Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0);
  EXPECT_TRUE(add->LocalRotation() == expected);
  EXPECT_EQ(jump->LocalPosition(), Vector3(4, 1, 0));
}

TEST(Tween, HelpersDriveTheirComponents) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.25f);
  auto* go = GameObject::Create("ui");
  auto* g = go->AddComponent<FakeGraphic>();
  auto* fadeTarget = GameObject::Create("g2")->AddComponent<FakeGraphic>();
  Tweens::Color(*g, Color::Red(), 0.5f);
  // Changes only the alpha; the check below expects the other channels to stay at 1.
  Tweens::Fade(*fadeTarget, 0.25f, 0.5f);
  // The single number applies to all three axes.
  Tweens::Scale(*go->transform(), 3, 0.5f);
  auto* body = GameObject::Create("body")->AddComponent<FakeBody>();
  Tweens::MoveY(*body, 2, 0.5f).SetUpdate(UpdatePhase::Fixed);
  Tweens::Rotate(*body, Vector3(0, 90, 0), 0.5f).SetUpdate(UpdatePhase::Fixed);
  auto* rect = go->AddComponent<FakeRect>();
  Tweens::AnchorPosX(*rect, 5, 0.5f);
  Tweens::SizeDelta(*rect, Vector2(3, 4), 0.5f);
  Tweens::FillAmount(*rect, 1, 0.5f);
  // One second in total, twice the length of the tweens, so those in the fixed phase finish too.
  hw.Step(4);
  EXPECT_EQ(body->position, Vector3(0, 2, 0));
  // 0.5 seconds at 0.02 per fixed step; a larger count would mean writes after the end.
  EXPECT_EQ(body->moves, 25);  // one per fixed step until done
  EXPECT_TRUE(body->rotation == Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(rect->anchored, Vector2(5, 0));
  EXPECT_EQ(rect->size, Vector2(3, 4));
  EXPECT_EQ(rect->fill, 1);
  EXPECT_EQ(g->c, Color::Red());
  EXPECT_EQ(fadeTarget->c, Color(1, 1, 1, 0.25f));
  EXPECT_EQ(go->transform()->LocalScale(), Vector3(3, 3, 3));
}

TEST(Tween, SceneUnloadKillsTweensOnSceneObjects) {
  HeadlessWorld hw;
  auto* sceneObj = GameObject::Create("level");
  auto* keep = GameObject::Create("manager");
  // Keeps this object through the scene load, and with it the tween that targets its transform.
  DontDestroyOnLoad(*keep);
  Trace trace;
  Tweens::DelayedCall(5, [&] { trace.push_back("level call"); }).SetTarget(*sceneObj).OnKill([&] {
    trace.push_back("level killed");
  });
  Tween kept = Tweens::DelayedCall(5, [] {}).SetTarget(*keep->transform());
  // Has no target, so unloading a scene gives no reason to end it.
  Tween unbound = Tweens::DelayedCall(5, [] {});
  hw.world().RequestSceneLoad("next", 1, [] {});
  hw.Step();
  // Only the kill callback ran; the delayed call itself was dropped.
  EXPECT_EQ(trace, (Trace{"level killed"}));
  EXPECT_TRUE(kept.IsActive());
  EXPECT_TRUE(unbound.IsActive());
}

TEST(Tween, CallbackErrorsAreLoggedAndTheFrameGoesOn) {
  HeadlessWorld hw;
  float x = 0;
  bool second = false;
  // A second OnComplete adds a callback and doesn't replace the first. Each is guarded by itself,
  // so the exception from the first mustn't stop the second.
  FloatTween(x, 1, 0).OnComplete([] { throw std::runtime_error("bad callback"); }).OnComplete([&] { second = true; });
  hw.Step();
  hw.ExpectLog(LogLevel::Error, "bad callback");
  EXPECT_TRUE(second);
  EXPECT_EQ(x, 1);
}

}  // namespace

namespace {

TEST(Tween, CallbacksMayEndThemselvesAndOthers) {
  HeadlessWorld hw;
  float a = 0, b = 0, c = 0;
  Trace trace;
  Tween tc = FloatTween(c, 1, 1).OnKill([&] { trace.push_back("c kill"); });
  Tween ta = FloatTween(a, 1, 1);
  // Completing from the update callback sends one last update, which is why "a update" appears
  // twice. The nested Complete in that second call has no effect, so this doesn't recurse further.
  ta.OnUpdate([&] {
      trace.push_back("a update");
      ta.Complete();
    })
      .OnComplete([&] {
        trace.push_back("a complete");
        // Ends another tween during the pass. Its kill callback runs right here, so "c kill" comes
        // before "a kill".
        tc.Kill();
      })
      .OnKill([&] { trace.push_back("a kill"); });
  Tween tb = FloatTween(b, 1, 1);
  tb.OnUpdate([&] {
      tb.Kill();
      // The kill above already decided the outcome, so this mustn't write the end value or report
      // completion.
      tb.Complete();
    })
      .OnComplete([&] { trace.push_back("b complete"); })
      .OnKill([&] { trace.push_back("b kill"); });
  // The first step settles everything; the others would reveal late callbacks.
  hw.Step(3);
  EXPECT_EQ(a, 1);
  EXPECT_LT(b, 1);
  EXPECT_EQ(trace, (Trace{"a update", "a update", "a complete", "c kill", "a kill", "b kill"}));
  // Tweens ended from inside callbacks have to leave the system's list as well, not only become
  // inactive.
  EXPECT_EQ(hw.world().System<TweenSystem>().Count(), 0u);
}

}  // namespace
