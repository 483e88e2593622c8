/*
 * Checks that Instantiate on a live object copies its whole hierarchy, redirects references that
 * point inside the source to the matching parts of the copy, and keeps those that lead outside.
 * Small component types supply the hard cases: an interface, a list, a hand-written copy, a
 * deleted copy and a missing type declaration. Build makes the usual source and empties g_awoken,
 * the global list that Holder's Awake appends to, so it has to run before Awake calls are counted.
 * The last test applies the placement rules to a Template, whose hierarchy comes from a function.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

// Unrelated to Component, so an IPart pointer generally has another address than the Part pointer
// of the same object. Redirecting a reference held through it therefore takes more than comparing
// raw addresses.
struct IPart {
  virtual ~IPart() = default;
  virtual int Value() const = 0;
};

class Part : public Component, public IPart {
  ENGINE_TYPE(Part)
  int value = 0;
  int Value() const override { return value; }
};

class Holder;
// Entries can outlive the world that created them, so they are only compared as addresses, never
// dereferenced.
std::vector<const Holder*> g_awoken;  // every Holder whose Awake ran, in order

// Holds references into its own hierarchy and out of it; Awake records what it sees.
class Holder : public Component {
  ENGINE_TYPE(Holder)
  Ref<Part> child;
  // Refers to the object that owns this component, so in a copy it has to lead to the new root.
  Ref<GameObject> self;
  Ref<Transform> outside;
  Ref<IPart> asInterface;
  std::vector<Ref<Part>> list;
  std::string label;
  // A plain pointer, which cloning cannot redirect. A copy can hold its own child's Part here only
  // if its Awake stored it, after child had been redirected.
  Part* childSeenInAwake = nullptr;
  void Awake() override {
    g_awoken.push_back(this);
    childSeenInAwake = child.Get();
  }
};

class NotCopyable : public Component {
  ENGINE_TYPE(NotCopyable)
  NotCopyable() = default;
  // Declaring a copy constructor, even a deleted one, removes the implicit default constructor,
  // hence the explicit default above. The type still compiles as a component; the failure shows at
  // run time as a logged error.
  NotCopyable(const NotCopyable&) = delete;
};

// A hand-written copy: drops one reference and rebuilds a list one element at a time (the list reallocates,
// so references copied first are destroyed before the clone resolves).
class Rewired : public Component {
  ENGINE_TYPE(Rewired)
  Ref<Part> kept, dropped;
  std::vector<Ref<Part>> grown;
  Rewired() = default;
  // dropped is first copied like kept and then cleared in the body. That makes it a reference that
  // was due for redirection but has been reassigned, and it must end up null instead of pointing
  // into the copy.
  Rewired(const Rewired& o) : Component(o), kept(o.kept), dropped(o.dropped) {
    dropped = nullptr;
    for (const auto& r : o.grown) grown.push_back(r);
  }
};

// Inherits Part's Clone without declaring its own: a copy would lose what it adds.
class PartWithoutType : public Part {};

// Compares by component with a tolerance, since positions and scales pass through rotations and
// parent scales that round.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Plain pointers into the current world; they are valid only while the test's HeadlessWorld lives
// and the objects are not destroyed.
struct Hierarchy {
  GameObject* root;
  Holder* holder;
  Part* part;
  GameObject* outside;
};

// Root{Holder} > Child{Part 7} > Grandchild{Part 9}; the holder also points at an object outside.
Hierarchy Build() {
  g_awoken.clear();
  Hierarchy h;
  h.outside = GameObject::Create("Outside");
  h.root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", h.root->transform());
  GameObject* grand = GameObject::Create("Grandchild", child->transform());
  h.part = child->AddComponent<Part>();
  h.part->value = 7;
  auto* deep = grand->AddComponent<Part>();
  deep->value = 9;
  h.holder = h.root->AddComponent<Holder>();
  h.holder->child = h.part;
  h.holder->self = h.root;
  h.holder->outside = h.outside->transform();
  // Points at the grandchild's part, so this reference tests the interface pointer and a target
  // two levels down at once.
  h.holder->asInterface = static_cast<IPart*>(deep);
  // One target per level, so that both list elements must be redirected, and to different objects.
  h.holder->list = {h.part, deep};
  h.holder->label = "original";
  return h;
}

TEST(Clone, InternalReferencesPointIntoTheCopyAndExternalOnesStay) {
  HeadlessWorld hw;
  Hierarchy h = Build();
  GameObject* copy = Instantiate(*h.root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Root(Clone)");
  Transform* copyChild = copy->transform()->Find("Child");
  ASSERT_NE(copyChild, nullptr);
  Transform* copyGrand = copyChild->Find("Grandchild");
  ASSERT_NE(copyGrand, nullptr);
  EXPECT_EQ(copyGrand->gameObject()->Name(), "Grandchild");  // only the root is renamed

  auto* holder = copy->GetComponent<Holder>();
  ASSERT_NE(holder, nullptr);
  EXPECT_NE(holder, h.holder);
  EXPECT_EQ(holder->label, "original");
  EXPECT_EQ(holder->child.Get(), copyChild->GetComponent<Part>());
  EXPECT_EQ(holder->child->value, 7);
  EXPECT_EQ(holder->self.Get(), copy);
  EXPECT_EQ(holder->outside.Get(), h.outside->transform());
  // Casts from the interface back to Part, so that the comparison is between pointers to the same
  // type.
  EXPECT_EQ(dynamic_cast<Part*>(holder->asInterface.Get()), copyGrand->GetComponent<Part>());
  EXPECT_EQ(holder->asInterface->Value(), 9);
  ASSERT_EQ(holder->list.size(), 2u);
  EXPECT_EQ(holder->list[0].Get(), copyChild->GetComponent<Part>());
  EXPECT_EQ(holder->list[1].Get(), copyGrand->GetComponent<Part>());

  // The copy's Awake already sees its own child; the source is untouched.
  EXPECT_EQ(std::count(g_awoken.begin(), g_awoken.end(), holder), 1);
  EXPECT_EQ(holder->childSeenInAwake, copyChild->GetComponent<Part>());
  EXPECT_EQ(h.holder->child.Get(), h.part);
  EXPECT_EQ(h.holder->self.Get(), h.root);

  // A copy of the copy remaps against the copy it was made from.
  GameObject* second = Instantiate(*copy);
  EXPECT_EQ(second->Name(), "Root(Clone)(Clone)");
  // The child must belong to second. Finding the Part of copy or of the first source here would
  // mean that a reference kept an old target.
  EXPECT_EQ(second->GetComponent<Holder>()->child.Get(),
            second->transform()->Find("Child")->GetComponent<Part>());
}

TEST(Clone, ReferencesReassignedOrDestroyedDuringTheCopyAreLeftAlone) {
  HeadlessWorld hw;
  GameObject* root = GameObject::Create("Root");
  std::vector<Part*> parts;
  // Nine elements make the list grow late: a vector that doubles its capacity reallocates at the
  // ninth push, when eight references have already been copied.
  for (int i = 0; i < 9; ++i) parts.push_back(GameObject::Create("P" + std::to_string(i), root->transform())->AddComponent<Part>());
  auto* w = root->AddComponent<Rewired>();
  w->kept = parts[0];
  w->dropped = parts[1];
  for (Part* p : parts) w->grown.push_back(p);

  GameObject* copy = Instantiate(*root);
  auto* c = copy->GetComponent<Rewired>();
  // Children keep their order in the copy, so index i in the source matches index i here.
  EXPECT_EQ(c->kept.Get(), copy->transform()->GetChild(0)->GetComponent<Part>());
  EXPECT_FALSE(c->dropped);
  ASSERT_EQ(c->grown.size(), parts.size());
  for (int i = 0; i < 9; ++i) EXPECT_EQ(c->grown[i].Get(), copy->transform()->GetChild(i)->GetComponent<Part>());
}

TEST(Clone, CopiesStateActivityAndLayoutOfEveryObject) {
  HeadlessWorld hw;
  Hierarchy h = Build();
  GameObject* child = h.part->gameObject();
  child->transform()->SetLocalPosition({1, 2, 3});
  child->transform()->SetLocalScale({2, 2, 2});
  child->SetTag("Player");
  child->SetLayer(5);
  h.part->SetEnabled(false);
  GameObject* hidden = GameObject::Create("Hidden", h.root->transform());
  // Added while the object is still active and only then hidden, so that the source and its copy
  // differ in whether Awake has had a chance to run.
  hidden->AddComponent<Holder>();
  hidden->SetActive(false);
  hw.Step();

  GameObject* copy = Instantiate(*h.root);
  GameObject* c = copy->transform()->Find("Child")->gameObject();
  ExpectNear(c->transform()->LocalPosition(), {1, 2, 3});
  ExpectNear(c->transform()->LocalScale(), {2, 2, 2});
  EXPECT_EQ(c->Tag(), "Player");
  EXPECT_EQ(c->Layer(), 5);
  EXPECT_FALSE(c->GetComponent<Part>()->Enabled());
  GameObject* hiddenCopy = copy->transform()->Find("Hidden")->gameObject();
  EXPECT_FALSE(hiddenCopy->ActiveSelf());
  auto* hiddenHolder = hiddenCopy->GetComponent<Holder>();
  // Counts by the address of the copied component, so entries made by the source's holders do not
  // matter.
  auto awakes = [&] { return std::count(g_awoken.begin(), g_awoken.end(), hiddenHolder); };
  EXPECT_EQ(awakes(), 0);  // an inactive copy waits for its activation
  hiddenCopy->SetActive(true);
  EXPECT_EQ(awakes(), 1);
}

TEST(Clone, PoseFollowsTheParentRules) {
  HeadlessWorld hw;
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetPosition({10, 0, 0});
  holder->transform()->SetEulerAngles({0, 90, 0});
  GameObject* original = GameObject::Create("Original", holder->transform());
  // The parent's 90 degree turn about y makes this local z offset point along x in the world.
  // Local and world positions therefore differ clearly, and the checks below cannot pass with the
  // wrong one.
  original->transform()->SetLocalPosition({0, 0, 1});
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPosition({0, 5, 0});

  // No parent: the original's world pose.
  GameObject* free = Instantiate(*original);
  EXPECT_EQ(free->transform()->Parent(), nullptr);
  ExpectNear(free->transform()->Position(), original->transform()->Position());
  // Under a parent: its local pose, or its world pose when asked to stay.
  GameObject* local = Instantiate(*original, target->transform());
  EXPECT_EQ(local->transform()->Parent(), target->transform());
  ExpectNear(local->transform()->LocalPosition(), {0, 0, 1});
  // The third argument keeps the world pose, so the local pose is recomputed under target.
  GameObject* stays = Instantiate(*original, target->transform(), true);
  ExpectNear(stays->transform()->Position(), original->transform()->Position());
  // Explicit world pose.
  GameObject* placed = Instantiate(*original, Vector3{3, 4, 5}, Quaternion::Identity(), target->transform());
  // The given position is in world space despite the parent: under target at (0, 5, 0) it amounts
  // to a local position of (3, -1, 5).
  ExpectNear(placed->transform()->Position(), {3, 4, 5});
}

TEST(Clone, ComponentsThatCannotBeCopiedAreLoggedAndLeftOut) {
  HeadlessWorld hw;
  GameObject* root = GameObject::Create("Root");
  root->AddComponent<NotCopyable>();
  // Sits next to a plain Part, so the test can tell a rejected copy from one that was cut down to
  // its base class.
  root->AddComponent<PartWithoutType>();
  root->AddComponent<Part>()->value = 3;
  GameObject* copy = Instantiate(*root);
  EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
  EXPECT_EQ(copy->GetComponent<PartWithoutType>(), nullptr);
  ASSERT_NE(copy->GetComponent<Part>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Part>()->value, 3);
  hw.ExpectLog(LogLevel::Error, "Cannot clone NotCopyable");
  // The message says Part because PartWithoutType inherits that type name. The real Part on the
  // same object is copied normally.
  hw.ExpectLog(LogLevel::Error, "Cannot clone Part");
}

TEST(Clone, PartsPendingDestructionAreNotCopied) {
  HeadlessWorld hw;
  Hierarchy h = Build();
  GameObject* doomed = GameObject::Create("Doomed", h.root->transform());
  // Destruction is deferred, and no Step runs before Instantiate. The object and the holder are
  // therefore only marked, and the copy has to skip them by that mark.
  Destroy(*doomed);
  Destroy(*h.holder);
  GameObject* copy = Instantiate(*h.root);
  EXPECT_EQ(copy->transform()->Find("Doomed"), nullptr);
  EXPECT_EQ(copy->GetComponent<Holder>(), nullptr);
  EXPECT_NE(copy->transform()->Find("Child"), nullptr);
}

TEST(Template, InstantiatedUnderAParentKeepsItsLocalLayout) {
  HeadlessWorld hw;
  // The builder sets the root's pose itself. The two instantiations below differ in whether those
  // numbers are read as local or as world values.
  Template tpl{"Panel", [](GameObject& root) {
                 root.transform()->SetLocalPosition({1, 2, 3});
                 root.transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
                 GameObject* label = GameObject::Create("Label", root.transform());
                 label->transform()->SetLocalPosition({0, -1, 0});
               }};
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({100, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  parent->transform()->SetEulerAngles({0, 0, 90});

  GameObject* kept = Instantiate(tpl, parent->transform());
  EXPECT_EQ(kept->Name(), "Panel(Clone)");
  EXPECT_EQ(kept->transform()->Parent(), parent->transform());
  ExpectNear(kept->transform()->LocalPosition(), {1, 2, 3});
  ExpectNear(kept->transform()->LocalScale(), {0.5f, 0.5f, 0.5f});
  ExpectNear(kept->transform()->Find("Label")->LocalPosition(), {0, -1, 0});

  GameObject* world = Instantiate(tpl, parent->transform(), true);
  ExpectNear(world->transform()->Position(), {1, 2, 3});
  // With the parent scaled by 2, a world scale of 0.5 means that the local scale was adjusted to
  // 0.25.
  ExpectNear(world->transform()->LossyScale(), {0.5f, 0.5f, 0.5f});
}

}  // namespace
