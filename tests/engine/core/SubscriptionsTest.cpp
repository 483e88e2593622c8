/*
 * Checks that a Subscriptions set takes its handlers off their events when it is cleared or
 * destroyed. The two static events are shared by the tests and outlive them, so each test must end
 * with no handler left, or the counts in the next one would be off. Raise calls the handlers in
 * the order they were added, which the expected logs rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

StaticEvent<int> g_hit;
StaticEvent<> g_tick;

// Subscribes to two static events and one event of another object while enabled.
class Subscriber : public Component {
  ENGINE_TYPE(Subscriber)
 public:
  Event<>* other = nullptr;
  std::vector<std::string> log;
  void OnEnable() override {
    subscriptions_.Add(g_hit, this, &Subscriber::OnHit);
    subscriptions_.Add(g_tick, [this] { log.push_back("tick"); });
    if (other) subscriptions_.Add(*other, this, &Subscriber::OnOther);
  }
  void OnDisable() override { subscriptions_.Clear(); }
  void OnHit(int v) { log.push_back("hit" + std::to_string(v)); }
  void OnOther() { log.push_back("other"); }
  size_t Held() const { return subscriptions_.Count(); }

 private:
  Subscriptions subscriptions_;
};

TEST(Subscriptions, FollowEnableAndDisableOfTheirComponent) {
  HeadlessWorld hw;
  Event<> other;
  GameObject* go = GameObject::Create("listener");
  // Kept inactive until other is set, because OnEnable reads that field and would otherwise
  // subscribe to two events instead of three.
  go->SetActive(false);
  auto* l = go->AddComponent<Subscriber>();
  l->other = &other;
  go->SetActive(true);
  EXPECT_EQ(l->Held(), 3u);
  g_hit.Raise(1);
  g_tick.Raise();
  other.Raise();
  EXPECT_EQ(l->log, (std::vector<std::string>{"hit1", "tick", "other"}));

  l->SetEnabled(false);  // drops all three
  EXPECT_EQ(g_hit.Count() + g_tick.Count() + other.Count(), 0u);
  l->SetEnabled(true);
  go->SetActive(false);
  go->SetActive(true);  // re-enabled twice: each handler held once
  EXPECT_EQ(g_hit.Count() + g_tick.Count() + other.Count(), 3u);
  l->log.clear();
  g_hit.Raise(2);
  EXPECT_EQ(l->log, (std::vector<std::string>{"hit2"}));

  Destroy(*go);  // destroyed while enabled
  hw.Step();
  EXPECT_EQ(g_hit.Count() + g_tick.Count() + other.Count(), 0u);
}

TEST(Subscriptions, DropTheirHandlersWhenTheSetGoesAwayAndSkipEventsAlreadyGone) {
  int calls = 0;
  auto* kept = new Event<>();
  {
    // The set ends with this block, after the event it still has an entry for. Its destructor must
    // drop the g_tick handler and pass over the dead one.
    Subscriptions s;
    s.Add(g_tick, [&] { ++calls; });
    s.Add(*kept, [&] { ++calls; });
    delete kept;  // the event dies first: clearing must not touch it
    g_tick.Raise();
    EXPECT_EQ(calls, 1);
  }
  g_tick.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(g_tick.Count(), 0u);
}

TEST(Subscriptions, AHandlerDroppedDuringARaiseIsSkipped) {
  std::vector<std::string> log;
  // Raise must look again before each call: the handler held here is still registered when the
  // raise begins and gone when its turn comes.
  Subscriptions later;
  Subscriptions first;
  first.Add(g_tick, [&] {
    log.push_back("first");
    later.Clear();  // the second handler's turn has not come
  });
  later.Add(g_tick, [&] { log.push_back("later"); });
  g_tick.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  // What remains is the running handler's own entry.
  EXPECT_EQ(g_tick.Count(), 1u);
  first.Clear();
}

TEST(Subscriptions, ACopyHoldsNothing) {
  Subscriptions s;
  s.Add(g_tick, [] {});
  // A handler may be bound to the object that added it, so a copied owner has to subscribe for
  // itself. Clearing the copy must not take the original's handler away.
  Subscriptions copy(s);
  EXPECT_EQ(copy.Count(), 0u);
  copy.Clear();
  EXPECT_EQ(g_tick.Count(), 1u);
  s.Clear();
}

}  // namespace
