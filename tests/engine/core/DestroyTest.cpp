/*
 * Pins down when a destroyed object stops being found, when its hooks run and when references to
 * it go empty. The tests build a small hierarchy in a HeadlessWorld, call Destroy or
 * DestroyImmediate, then step frames to tell the request apart from the teardown at the frame's
 * end. Counter reports through pointers to ints in the test, so the counts can be read after the
 * component is gone. The last two tests cover which searches skip inactive objects and how a Ref
 * behaves through an interface.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

// The ints are locals declared after the world, so they end before it does. A test has to tear its
// counters down before it returns, or a late hook could write through dangling pointers.
struct Counter : Component {
  int* disables;
  int* destroys;
  Counter(int* d, int* x) : disables(d), destroys(x) {}
  void OnDisable() override { ++*disables; }
  void OnDestroy() override { ++*destroys; }
};

struct Tagged : Component {};

TEST(Destroy, LeavesSearchesAtOnceButMemoryAndRefsStayUntilTheFrameEnds) {
  HeadlessWorld hw;
  int disables = 0, destroys = 0;
  auto* parent = GameObject::Create("Parent");
  auto* child = GameObject::Create("Child", parent->transform());
  auto* counter = child->AddComponent<Counter>(&disables, &destroys);
  child->AddComponent<Tagged>();
  Ref<Counter> ref(counter);
  Ref<GameObject> childRef(child);

  Destroy(*child);
  EXPECT_EQ(GameObject::Find("Child"), nullptr);
  EXPECT_EQ(FindObjectOfType<Tagged>(), nullptr);
  EXPECT_EQ(parent->GetComponentInChildren<Counter>(), nullptr);
  EXPECT_EQ(ref.Get(), counter) << "a Ref resolves until teardown";
  EXPECT_EQ(parent->transform()->ChildCount(), 1) << "the child list keeps a pending child";
  EXPECT_EQ(parent->transform()->GetChild(0), child->transform());
  // Destroy itself runs no hook; OnDisable waits for the teardown together with OnDestroy.
  EXPECT_EQ(disables, 0);

  hw.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  // The arrow of an emptied Ref throws, so the call never reaches the dead component.
  EXPECT_THROW((void)ref->Enabled(), MissingReference);
  EXPECT_EQ(parent->transform()->ChildCount(), 0);
  EXPECT_EQ(disables, 1);
  EXPECT_EQ(destroys, 1);
  // Another frame must not tear the same object down again.
  hw.Step();
  EXPECT_EQ(destroys, 1);
}

TEST(Destroy, DelayedDestroyWaitsScaledSeconds) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.1f);
  auto* go = GameObject::Create("Later");
  Ref<GameObject> ref(go);
  // Frames are 0.1 s long, so three of them reach 0.3 and the fourth reaches 0.4, past 0.35. The
  // delay lies between two frames to keep float rounding from deciding the result.
  Destroy(*go, 0.35f);
  hw.Step(3);
  EXPECT_TRUE(ref);
  hw.Step();
  EXPECT_FALSE(ref);
}

TEST(Destroy, ImmediateRunsCallbacksAndEmptiesRefsNowAndIsSafeOnTheRunningComponent) {
  HeadlessWorld hw;
  struct Stripper : Component {
    void Update() override {
      // Strips every script off its object, itself included, in its own hook.
      for (auto* c : GetComponents<Component>())
        if (!dynamic_cast<Transform*>(c)) DestroyImmediate(*c);
      // This write comes after the loop has destroyed the component itself, so its storage has to
      // outlive the running hook.
      stripped = true;
    }
    bool stripped = false;
  };
  int disables = 0, destroys = 0;
  auto* go = GameObject::Create("Char");
  auto* s = go->AddComponent<Stripper>();
  go->AddComponent<Counter>(&disables, &destroys);
  Ref<Stripper> ref(s);
  hw.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(disables, 1);
  EXPECT_EQ(destroys, 1);
  EXPECT_EQ(go->GetComponent<Counter>(), nullptr);
  hw.Step();
  EXPECT_EQ(go->Components().size(), 1u) << "only the transform is left";
}

TEST(Destroy, LoopDestroyingChildrenByIndexVisitsEveryChild) {
  HeadlessWorld hw;
  auto* root = GameObject::Create("Root");
  for (int i = 0; i < 5; ++i) GameObject::Create("c" + std::to_string(i), root->transform());
  // Relies on Destroy leaving the child list alone until the frame ends: ChildCount stays 5 and i
  // runs from 0 to 4. If the list shrank at once, i = 0 would take c0, i = 1 would take c2, i = 2
  // would take c4, and c1 and c3 would survive.
  for (int i = 0; i < root->transform()->ChildCount(); ++i) Destroy(*root->transform()->GetChild(i)->gameObject());
  hw.Step();
  EXPECT_EQ(root->transform()->ChildCount(), 0);
  EXPECT_THROW(root->transform()->GetChild(0), ArgumentOutOfRange);
}

TEST(Destroy, DestroyingParentAndChildInOneFrameFreesBothOnce) {
  HeadlessWorld hw;
  int disables = 0, destroys = 0;
  auto* root = GameObject::Create("Root");
  auto* child = GameObject::Create("Child", root->transform());
  child->AddComponent<Counter>(&disables, &destroys);
  root->AddComponent<Counter>(&disables, &destroys);
  Destroy(*child);
  Destroy(*root);
  // The child is already pending twice over, by its own request and through its root. Tearing it
  // down now must cancel both, so the shared counts end at 2, one for each of the two counters.
  DestroyImmediate(*child);
  hw.Step();
  EXPECT_EQ(disables, 2);
  EXPECT_EQ(destroys, 2);
  EXPECT_EQ(hw.world().ObjectCount(), 0u);
}

TEST(Destroy, SceneLoadTearsDownOldObjectsButKeepsPersistentOnes) {
  HeadlessWorld hw;
  auto* keep = GameObject::Create("Keep");
  DontDestroyOnLoad(*keep);
  Ref<GameObject> old(GameObject::Create("Old"));
  // The callback fills the new scene. Its object has to survive the same step that tears down Old.
  hw.world().RequestSceneLoad("Game", 2, [] { GameObject::Create("New"); });
  hw.Step();
  EXPECT_FALSE(old);
  EXPECT_NE(GameObject::Find("Keep"), nullptr);
  EXPECT_NE(GameObject::Find("New"), nullptr);
  EXPECT_EQ(hw.world().ActiveScene().Name(), "Game");
  EXPECT_EQ(hw.world().ActiveScene().BuildIndex(), 2);
}

TEST(Searches, ComponentsInChildrenAndParentFollowActivityRules) {
  HeadlessWorld hw;
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B", a->transform());
  auto* c = GameObject::Create("C", b->transform());
  auto* t = c->AddComponent<Tagged>();
  t->SetEnabled(false);
  EXPECT_EQ(a->GetComponentInChildren<Tagged>(), t) << "disabled components are found";
  // C's own flag is untouched; an inactive parent is enough to hide it from the default searches.
  // Passing true brings inactive objects back in.
  b->SetActive(false);
  EXPECT_EQ(a->GetComponentInChildren<Tagged>(), nullptr);
  EXPECT_EQ(a->GetComponentInChildren<Tagged>(true), t);
  EXPECT_EQ(FindObjectOfType<Tagged>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Tagged>(true), t);
  // The upward search starts at the object itself, so C's own transform wins over those of B and
  // A.
  EXPECT_EQ(c->GetComponentInParent<Transform>(true), c->transform());
  EXPECT_EQ(GameObject::Find("C"), nullptr) << "Find sees active objects only";
  EXPECT_EQ(a->transform()->Find("B/C"), c->transform()) << "Transform::Find includes inactive";
  c->SetTag("Player");
  b->SetActive(true);
  EXPECT_EQ(GameObject::FindWithTag("Player"), c);
  // This path starts at a root object, whereas the Transform::Find path above is relative to A and
  // leaves A out.
  EXPECT_EQ(GameObject::Find("A/B/C"), c);
}

TEST(Refs, InterfaceRefsAndEqualityTrackTheObject) {
  HeadlessWorld hw;
  struct IPing {
    virtual ~IPing() = default;
    virtual int Ping() = 0;
  };
  struct Pinger : Component, IPing {
    int Ping() override { return 7; }
  };
  auto* go = GameObject::Create("P");
  auto* p = go->AddComponent<Pinger>();
  // IPing does not derive from Component, yet the Ref must still go empty when the object behind
  // it is torn down.
  Ref<IPing> r(static_cast<IPing*>(p));
  Ref<Component> asComponent(p);
  EXPECT_EQ(r->Ping(), 7);
  EXPECT_TRUE(asComponent == Ref<Component>(p));
  EXPECT_FALSE(Ref<Component>().WasSet());
  Destroy(*go);
  hw.Step();
  EXPECT_FALSE(r);
  // WasSet tells a reference emptied by destruction from one that was never assigned, although the
  // two compare equal.
  EXPECT_TRUE(r.WasSet());
  EXPECT_TRUE(Ref<Component>() == asComponent) << "two empty refs compare equal";
}

}  // namespace
