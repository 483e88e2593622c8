/*
 * Checks when component hooks run, and in what order, by comparing a log of strings with the
 * expected list. A Probe writes its label and the hook's name through Note into the vector that
 * g_log points at, which is the running fixture's own log. Tests build objects in a headless
 * world, step frames by hand and clear the log between phases, so that each comparison covers just
 * the last action. Most comparisons take the whole log, so a hook that should not have run fails
 * the test as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

// Borrowed from the fixture and set only between SetUp and TearDown. Note does not check it, so no
// Probe hook may run outside that span.
std::vector<std::string>* g_log = nullptr;
void Note(const std::string& s) { g_log->push_back(s); }

// Logs every hook under its label.
class Probe : public Component {
 public:
  explicit Probe(std::string label) : label_(std::move(label)) {}
  // Optional extra work for one test. Each runs after the hook has logged its own name, so
  // whatever it logs comes second.
  std::function<void()> onAwake, onUpdate;
  void Awake() override {
    Note(label_ + ".Awake");
    if (onAwake) onAwake();
  }
  void OnEnable() override { Note(label_ + ".OnEnable"); }
  void Start() override { Note(label_ + ".Start"); }
  void Update() override {
    Note(label_ + ".Update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note(label_ + ".OnDisable"); }
  void OnDestroy() override { Note(label_ + ".OnDestroy"); }

 private:
  std::string label_;
};

// Overrides nothing per frame: must never be visited.
class Quiet : public Component {};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
  std::vector<std::string> log;
  HeadlessWorld hw;
  size_t IndexOf(const std::string& s) {
    auto it = std::find(log.begin(), log.end(), s);
    EXPECT_NE(it, log.end()) << s;
    return it - log.begin();
  }
};

TEST_F(LifecycleTest, TemplateAwakensParentFirstAndNestedInstantiateRunsInsideAwake) {
  // The closure in a1 captures this template by value, so the nested Instantiate uses its own
  // copy.
  Template c{"C", [](GameObject& root) { root.AddComponent<Probe>("c1"); }};
  Template a{"A", [&](GameObject& root) {
               auto* a1 = root.AddComponent<Probe>("a1");
               a1->onAwake = [c] { Instantiate(c); };
               root.AddComponent<Probe>("a2");
               GameObject::Create("B", root.transform())->AddComponent<Probe>("b1");
             }};
  Instantiate(a);
  // Awake and OnEnable run as a pair for one component before the next component gets its turn.
  // The object made inside a1.Awake goes through its own pair before a1 is enabled, and the child
  // object B comes after both components of its parent.
  std::vector<std::string> expected = {"a1.Awake", "c1.Awake", "c1.OnEnable", "a1.OnEnable", "a2.Awake",
                                       "a2.OnEnable", "b1.Awake", "b1.OnEnable"};
  EXPECT_EQ(log, expected);
  hw.Step(2);
  // firstUpdate begins past the last entry so that the first match lowers it. Every Start, the
  // nested c1's too, must come before the first Update, while two frames give a1 one Start and two
  // Updates.
  size_t lastStart = 0, firstUpdate = log.size();
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i].ends_with(".Start")) lastStart = i;
    if (log[i].ends_with(".Update")) firstUpdate = std::min(firstUpdate, i);
  }
  EXPECT_LT(lastStart, firstUpdate);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a1.Start"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a1.Update"), 2);
}

// Awake and OnEnable run inside AddComponent, so the code that made x can already use it, for
// which the x.Show entry stands. Start waits for the next frame, where it precedes the updates.
TEST_F(LifecycleTest, ObjectMadeInUpdateIsCalledBeforeItsStartAndStartsNextFrame) {
  Probe* x = nullptr;
  auto* host = GameObject::Create("Host")->AddComponent<Probe>("host");
  hw.Step();
  host->onUpdate = [&] {
    // The hook runs again in the next frame; without this guard it would make a second x there.
    if (x) return;
    x = GameObject::Create("X")->AddComponent<Probe>("x");
    Note("x.Show");
  };
  log.clear();
  hw.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"host.Update", "x.Awake", "x.OnEnable", "x.Show"}));
  log.clear();
  hw.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"x.Start", "host.Update", "x.Update"}));
}

// Destroy does not cut the running Awake short, so its last line is still logged. OnEnable, Start
// and Update are then dropped. OnDestroy still comes because Awake did run, but there is no
// OnDisable for a component that was never enabled.
TEST_F(LifecycleTest, DestroyInAwakeCancelsTheRemainingHooks) {
  Template t{"T", [](GameObject& root) {
               auto* d = root.AddComponent<Probe>("d");
               d->onAwake = [d] {
                 Destroy(*d->gameObject());
                 Note("d.rest-of-awake");
               };
             }};
  Instantiate(t);
  hw.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"d.Awake", "d.rest-of-awake", "d.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakensAtFirstActivationAndDisabledComponentsAwakeWithoutEnable) {
  auto* go = GameObject::Create("Go");
  // Deactivated before the component is added, so that AddComponent cannot wake it. Even a whole
  // frame leaves the log empty until the activation below.
  go->SetActive(false);
  auto* p = go->AddComponent<Probe>("p");
  EXPECT_TRUE(log.empty());
  hw.Step();
  EXPECT_TRUE(log.empty());
  go->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));

  log.clear();
  // Hooks wait until the template is built, so SetEnabled(false) takes effect before OnEnable
  // could run. Awake depends on the object being active, not on the component being enabled.
  Template t{"T", [](GameObject& root) { root.AddComponent<Probe>("q")->SetEnabled(false); }};
  auto* q = Instantiate(t)->GetComponent<Probe>();
  EXPECT_EQ(log, (std::vector<std::string>{"q.Awake"}));
  hw.Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "q.Start"), 0);
  // OnEnable and Start are both still owed to q, and enabling it lets each run once.
  q->SetEnabled(true);
  hw.Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "q.OnEnable"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "q.Start"), 1);
  (void)p;
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeParentFirstAndReactivationEnablesIt) {
  auto* a = GameObject::Create("A");
  a->AddComponent<Probe>("a");
  auto* b = GameObject::Create("B", a->transform());
  b->AddComponent<Probe>("b");
  auto* c = GameObject::Create("C", a->transform());
  // C is switched off by itself before its Probe is added, so that Probe never wakes and stays
  // silent both when A goes inactive and when A returns.
  c->SetActive(false);
  c->AddComponent<Probe>("c");
  hw.Step();
  log.clear();
  a->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "b.OnDisable"}));
  // B keeps its own flag and is inactive only through its parent, which is why reactivating A
  // alone brings it back.
  EXPECT_FALSE(b->ActiveInHierarchy());
  EXPECT_TRUE(b->ActiveSelf());
  log.clear();
  hw.Step();
  EXPECT_TRUE(log.empty()) << "no Update on an inactive hierarchy";
  a->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a.OnEnable", "b.OnEnable"}));
}

TEST_F(LifecycleTest, SetEnabledCallsOnlyThatComponentsHooks) {
  auto* go = GameObject::Create("Go");
  auto* p1 = go->AddComponent<Probe>("p1");
  go->AddComponent<Probe>("p2");
  hw.Step();
  log.clear();
  p1->SetEnabled(false);
  hw.Step();
  // The Update in the same list shows that p2 keeps running while p1 is off.
  EXPECT_EQ(log, (std::vector<std::string>{"p1.OnDisable", "p2.Update"}));
  log.clear();
  p1->SetEnabled(true);
  hw.Step();
  // Start is not repeated on the second enabling, and p1 keeps its place ahead of p2.
  EXPECT_EQ(log, (std::vector<std::string>{"p1.OnEnable", "p1.Update", "p2.Update"}));
}

// The order follows the adding of components, not of objects: A is older than B, yet B's first
// component is visited before A's.
TEST_F(LifecycleTest, UpdateVisitsComponentsInCreationOrderAcrossObjects) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  b->AddComponent<Probe>("first");
  a->AddComponent<Probe>("second");
  b->AddComponent<Probe>("third");
  a->AddComponent<Quiet>();
  hw.Step();
  log.clear();
  hw.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first.Update", "second.Update", "third.Update"}));
}

// Only the hook that threw is lost. The component after it is still updated in the same frame, and
// the exception's text must turn up in the error log.
TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  auto* go = GameObject::Create("Thrower");
  auto* p = go->AddComponent<Probe>("t");
  go->AddComponent<Probe>("after");
  p->onUpdate = [] { throw std::runtime_error("boom"); };
  hw.Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "after.Update"), 1);
  hw.ExpectLog(LogLevel::Error, "boom");
}

TEST_F(LifecycleTest, FocusLossAndRegainReachActiveComponents) {
  struct Focus : Component {
    std::vector<std::string> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  };
  auto* f = GameObject::Create("F")->AddComponent<Focus>();
  hw.world().QueueFocus(false);
  hw.Step();
  hw.world().QueueFocus(true);
  hw.Step();
  // Losing focus sends blur before pause; regaining it undoes them in reverse, resume before
  // focus.
  EXPECT_EQ(f->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

}  // namespace

// The older object is already active, so without the open build Awake would run inside
// AddComponent.
TEST_F(LifecycleTest, ComponentAddedDuringABuildToAnOlderObjectWakesWhenTheBuildEnds) {
  GameObject* older = GameObject::Create("older");
  hw.world().BeginBuild();
  older->AddComponent<Probe>("p");
  EXPECT_TRUE(log.empty());  // fields set after AddComponent are in place before Awake
  hw.world().EndBuild();
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

// A scene builder that asks for a screen at its end needs the objects of the whole load awake, nested or not.
TEST_F(LifecycleTest, WhenBuiltRunsAfterTheOutermostBatchHasWoken) {
  // With no build open there is nothing to wait for, so the function runs inside the call.
  hw.world().WhenBuilt([] { Note("now"); });
  EXPECT_EQ(log, (std::vector<std::string>{"now"}));
  log.clear();

  hw.world().BeginBuild();  // a scene load around the builder's own batch
  hw.world().BeginBuild();
  GameObject::Create("a")->AddComponent<Probe>("a");
  hw.world().WhenBuilt([] { Note("built"); });
  // Takes the depth from 2 to 1. The outer build is still open, so neither the waking nor the
  // stored function may run yet.
  hw.world().EndBuild();
  EXPECT_TRUE(log.empty());
  // Depth 0: the objects wake first and the stored function runs last, so it finds them awake.
  hw.world().EndBuild();
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "built"}));
}
