/*
 * Checks how an Event calls its handlers: in the order they were added, from a list fixed when
 * Raise starts, except that a handler removed before its turn is skipped. Handlers append to a log
 * or bump a counter, and the expected log spells out the calls in order. Two tests tie events to
 * the engine, one through component teardown and one through the reset of statics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

// A plain object rather than a Component. Its handler is identified by the pair of object and
// method, which is all that Remove is given.
struct Listener {
  std::vector<std::string>* log;
  void OnHit(int v) { log->push_back("hit" + std::to_string(v)); }
};

class Owner : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  void OnHit(int) { log->push_back("owner"); }
};

TEST(Event, RaiseUsesTheListAsItWasWhenTheRaiseBegan) {
  Event<int> e;
  std::vector<std::string> log;
  // Declared ahead of the handlers because the first one captures both by reference; b gets its
  // value only after that handler has been added.
  Subscription b, c;
  e.Add([&](int) {
    log.push_back("A");
    e.Remove(b);  // B's turn has not come: skipped
    c = e.Add([&](int) { log.push_back("C"); });  // waits for the next raise
  });
  b = e.Add([&](int) { log.push_back("B"); });
  e.Raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"A"}));
  log.clear();
  e.Raise(2);  // the C added now waits again; the first C runs
  EXPECT_EQ(log, (std::vector<std::string>{"A", "C"}));
}

TEST(Event, SameMethodAddedTwiceIsCalledTwiceAndRemoveDropsTheLatest) {
  Event<int> e;
  std::vector<std::string> log;
  Listener l{&log};
  e.Add([&](int) { log.push_back("first"); });
  e.Add(&l, &Listener::OnHit);
  e.Add([&](int) { log.push_back("middle"); });
  e.Add(&l, &Listener::OnHit);
  e.Raise(7);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "hit7", "middle", "hit7"}));
  log.clear();
  // Had the earlier duplicate gone instead, the next log would read first, middle, hit8.
  e.Remove(&l, &Listener::OnHit);
  e.Raise(8);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "hit8", "middle"}));
  EXPECT_EQ(e.Count(), 3u);
}

TEST(Event, HandlerThatRemovesItselfRunsOnceAndNestedRaisesTakeTheirOwnSnapshot) {
  Event<> e;
  std::vector<std::string> log;
  Subscription self;
  int depth = 0;
  self = e.Add([&] {
    log.push_back("once");
    e.Remove(self);
  });
  e.Add([&] {
    log.push_back("outer" + std::to_string(depth));
    // Only the first call raises again, which ends the recursion. By then the self-removing
    // handler is gone, so the nested raise logs just outer1 and the second top-level raise logs
    // outer2.
    if (depth++ == 0) e.Raise();
  });
  e.Raise();
  e.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"once", "outer0", "outer1", "outer2"}));
}

TEST(Event, ExceptionInAHandlerEndsTheRaiseAndReachesTheRaiser) {
  Event<> e;
  int after = 0;
  e.Add([] { throw std::runtime_error("boom"); });
  e.Add([&] { ++after; });
  EXPECT_THROW(e.Raise(), std::runtime_error);
  EXPECT_EQ(after, 0);
}

TEST(Event, HandlersOfADestroyedObjectDropOnceItIsTornDown) {
  HeadlessWorld hw;
  Event<int> e;
  std::vector<std::string> log;
  GameObject* go = GameObject::Create("owner");
  auto* owner = go->AddComponent<Owner>();
  owner->log = &log;
  e.Add(owner, &Owner::OnHit);
  e.Raise(1);
  Destroy(*go);
  hw.Step();
  e.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"owner"}));
  // Nothing called Remove. The count is read after the second raise, so the test leaves open
  // whether the entry goes at teardown or during that raise.
  EXPECT_EQ(e.Count(), 0u);
}

TEST(Event, ACopyIsANewEventWithoutHandlers) {
  Event<int> source;
  int sourceCalls = 0, copyCalls = 0;
  source.Add([&](int) { ++sourceCalls; });
  Event<int> copy(source);
  EXPECT_EQ(copy.Count(), 0u);
  copy.Add([&](int) { ++copyCalls; });
  copy = source;  // assignment keeps the target's own handlers and takes none
  copy.Raise(1);
  source.Raise(1);
  EXPECT_EQ(copyCalls, 1);
  EXPECT_EQ(sourceCalls, 1);
}

TEST(Event, StaticEventsAreClearedBetweenTests) {
  // The event outlives this test while its handler captures a local, so the reset also keeps a
  // dangling handler from staying behind.
  static StaticEvent<> e;
  int calls = 0;
  e.Add([&] { ++calls; });
  Statics::ResetAll();
  e.Raise();
  EXPECT_EQ(calls, 0);
}

}  // namespace
