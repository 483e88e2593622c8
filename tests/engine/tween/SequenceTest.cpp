/*
 * Checks how a sequence places tweens, gaps and callbacks on one timeline and plays them as a
 * unit. Each test builds a sequence, steps the headless world by frames and compares the driven
 * floats and the order of callbacks. Once nested, a tween follows the sequence's clock and no
 * longer its own handle or target lookups. Items have to be added before the first step that runs
 * the sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

using Trace = std::vector<std::string>;

// Holds x by reference, so the variable has to outlive the tween. The linear ease makes each value
// equal to the fraction of time passed.
Tween Linear(float& x, float end, float duration) {
  return Tweens::To<float>([&x] { return x; }, [&x](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
}

TEST(Sequence, Timeline) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.25f);
  float a = 0, b = 0, d = 0;
  Trace trace;
  Sequence s = Tweens::NewSequence();
  // Places a at 0 to 1 and b beside it at 0 to 0.5. The gap then runs to 1.5, where the callback
  // sits, and d is put at 0.25 to 0.75 without moving the end.
  s.Append(Linear(a, 1, 1))
      .Join(Linear(b, 1, 0.5f))
      .AppendInterval(0.5f)
      .AppendCallback([&] { trace.push_back("c"); })
      .Insert(0.25f, Linear(d, 1, 0.5f).OnStart([&] { trace.push_back("d start"); }));
  s.OnComplete([&] { trace.push_back("done"); });
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  hw.Step();  // 0.25
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_EQ(d, 0);
  // At 0.25 d has just begun: its start callback has run, but its value is still 0.
  EXPECT_EQ(trace, (Trace{"d start"}));
  hw.Step();  // 0.5
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FLOAT_EQ(d, 0.5f);
  hw.Step(3);  // 1.25
  EXPECT_EQ(a, 1);
  EXPECT_EQ(d, 1);
  EXPECT_EQ(trace, (Trace{"d start"}));
  hw.Step();  // 1.5
  // A callback at the very end still runs, and does so before the sequence reports completion.
  EXPECT_EQ(trace, (Trace{"d start", "c", "done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, NestedTweensObeyOnlyTheSequence) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.25f);
  auto* go = GameObject::Create("A");
  float x = 0, later = 0;
  Tween inner = Tweens::LocalMoveX(*go->transform(), 4, 1).SetEase(Ease::Linear);
  Tween delayed = Linear(later, 1, 0.5f).SetDelay(0.5f);
  int warned = 0;
  Sequence s = Tweens::NewSequence();
  s.Append(inner).Join(delayed).Append(Linear(x, 1, 1).SetLoops(-1));  // infinite inside a sequence plays once
  hw.ExpectLog(LogLevel::Warning, "infinite loops");
  ++warned;
  // The first tween and the joined one, 0.5 of delay plus 0.5 of length, both end at 1; the
  // looping one counts once and adds 1.
  EXPECT_FLOAT_EQ(s.Duration(), 2);
  EXPECT_EQ(Tweens::Kill(*go->transform()), 0);  // not reached by kill-by-target
  inner.Kill();                                  // nor by its own handle
  hw.Step(2);                                    // 0.5
  EXPECT_FLOAT_EQ(go->transform()->LocalPosition().x, 2);
  EXPECT_EQ(later, 0);  // its own delay shifts it
  hw.Step();
  // At 0.75 it is 0.25 into its own 0.5.
  EXPECT_FLOAT_EQ(later, 0.5f);
  // Its target dies: it stops writing while the sequence goes on.
  Destroy(*go);
  hw.Step(5);  // 2.0
  EXPECT_EQ(x, 1);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(warned, 1);
}

TEST(Sequence, LoopsRewindAndMirror) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.25f);
  float a = 0, b = 0, ya = 0;
  int calls = 0, steps = 0;
  Sequence restart = Tweens::NewSequence();
  // One loop lasts 2 seconds, and the callback at 0 belongs to the loop, so it runs once in each.
  restart.Append(Linear(a, 1, 1)).Append(Linear(b, 1, 1)).InsertCallback(0, [&] { ++calls; }).SetLoops(2);
  restart.OnStepComplete([&] { ++steps; });
  Sequence yoyo = Tweens::NewSequence();
  yoyo.Append(Linear(ya, 1, 1)).SetLoops(2, LoopType::Yoyo);
  hw.Step(6);  // 1.5 into the first loop
  EXPECT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_EQ(ya, 0.5f);  // halfway back
  hw.Step(4);           // 2.5: the second loop rewound both to their captured starts
  EXPECT_FLOAT_EQ(a, 0.5f);
  // b is back at 0 although its turn in the second loop hasn't come: the rewind covers all items,
  // not only the one playing.
  EXPECT_EQ(b, 0);
  EXPECT_EQ(calls, 2);
  // Only one loop has ended at 2.5; the second ends at 4.
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(ya, 0);
  EXPECT_FALSE(yoyo.IsActive());
  hw.Step(6);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(restart.IsActive());
}

TEST(Sequence, SelfKillInFirstUpdateGetsOnlyOnKill) {
  HeadlessWorld hw;
  float x = 0;
  Trace trace;
  Sequence s = Tweens::NewSequence();
  s.Append(Linear(x, 1, 1));
  // Killing from inside the update callback has to stop the sequence at once, with no further
  // update and no completion.
  s.OnUpdate([&] {
     trace.push_back("update");
     s.Kill();
   })
      .OnComplete([&] { trace.push_back("complete"); })
      .OnKill([&] { trace.push_back("kill"); });
  hw.Step(100);
  EXPECT_EQ(trace, (Trace{"update", "kill"}));
  EXPECT_LT(x, 1);
}

TEST(Sequence, ZeroLengthInfiniteSequenceCountsOneLoopPerUpdate) {
  HeadlessWorld hw;
  int calls = 0;
  Sequence s = Tweens::NewSequence();
  // With no length, time alone can't limit the number of loops, so each update counts one.
  s.AppendCallback([&] { ++calls; }).SetLoops(-1);
  hw.Step(5);
  EXPECT_EQ(calls, 5);
  EXPECT_TRUE(s.IsActive());
  // An endless sequence has no last loop to wait for, yet Complete still ends it.
  s.Complete();
  EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, ItemsAreRefusedOnceStartedOrFromElsewhere) {
  HeadlessWorld hw;
  float x = 0, y = 0;
  Tween running = Linear(x, 1, 1);
  // This step starts the tween, which is what makes it unfit for nesting.
  hw.Step();
  Sequence s = Tweens::NewSequence();
  s.Append(running);
  hw.ExpectLog(LogLevel::Warning, "already running");
  // A refused item adds no length.
  EXPECT_EQ(s.Duration(), 0);
  Tween t = Linear(y, 1, 1);
  Sequence other = Tweens::NewSequence();
  s.Append(t);
  other.Append(t);  // already nested
  EXPECT_EQ(other.Duration(), 0);
  // Starts s, after which its list of items is closed.
  hw.Step();
  s.Append(Linear(y, 2, 1));
  hw.ExpectLog(LogLevel::Warning, "takes no more items");
  // Only t counts; the late item of another second was refused.
  EXPECT_EQ(s.Duration(), 1);
}

}  // namespace
