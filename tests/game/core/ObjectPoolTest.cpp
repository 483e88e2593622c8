/*
 * Checks how the pool manager hands out, takes back, frees and destroys copies of part templates,
 * and how named override sets swap one template for another. The fixture owns the templates and
 * the parent object; MakeManager fills a manager with pointers to them, and a test then drives it
 * through GetObject with a record of type and key. Resettable counts its reset calls, which lets a
 * test tell a reset copy from an untouched one.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/RemoteConfig.h"
#include "game/core/SerializedObjectPoolManager.h"
#include "game/gameplay/pickups/IResetable.h"
#include "tests/support/HeadlessWorld.h"

using namespace pruxa;
using engine::GameObject;
using engine::Template;
using engine::test::HeadlessWorld;

namespace {

class Resettable : public engine::Component, public IResetable {
 public:
  int resets = 0;
  void ResetObject() override { ++resets; }
};

// A part with a resettable on itself and on an inactive child, as pooled runway parts have.
Template MakePart(const std::string& name) {
  // The builder captures its own copy of the name, because it can run after MakePart has returned
  // and the reference has ended.
  return {name, [name](GameObject& root) {
            root.SetName(name);
            root.AddComponent<Resettable>();
            GameObject* hidden = GameObject::Create("hidden", root.transform());
            hidden->AddComponent<Resettable>();
            hidden->SetActive(false);
          }};
}

struct PoolTest : ::testing::Test {
  HeadlessWorld hw;
  // These are members because the manager's tables and override sets hold their addresses; they
  // must stay alive as long as copies are requested.
  Template a = MakePart("A"), b = MakePart("B"), c = MakePart("C");
  GameObject* parent = GameObject::Create("pool parent");

  SerializedObjectPoolManager* MakeManager(const std::string& overrideList) {
    GameObject* go = GameObject::Create("pools");
    // AddComponent has to come before the pool, the override sets and the list can be filled in,
    // so all of it sits inside one build that ends only when the manager is complete.
    hw.world().BeginBuild();
    auto* m = go->AddComponent<SerializedObjectPoolManager>();
    SerializedObjectPoolManager::SerializedObjectPool segments;
    segments.coderKey.Type = ObjectType::Segment;
    // Keys and Parts pair up by position: key 1 gives A and key 2 gives B.
    segments.coderKey.Dict.Keys = {1, 2};
    segments.coderKey.Dict.Parts = {&a, &b};
    segments.PoolParent = parent->transform();
    m->serializedObjectPool.push_back(std::move(segments));
    m->overrides.push_back({"winter", {{&a, &c}}});
    // Both sets name A as the part to replace, winter with C and other with B, so enabling the two
    // together creates the conflict that the override test needs.
    m->overrides.push_back({"other", {{&a, &b}}});
    m->defaultOverrides = overrideList;
    hw.world().EndBuild();
    return m;
  }
};

TEST_F(PoolTest, FirstRequestMakesOneCopyAndReuseHandsOutTheSameCopyReset) {
  auto* m = MakeManager("");
  ObjectSerializable rec;
  rec.Type = ObjectType::Segment;
  rec.Key = 1;
  GameObject* first = m->GetObject(rec);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(parent->transform()->ChildCount(), 1);
  EXPECT_TRUE(first->ActiveSelf());
  auto* self = first->GetComponent<Resettable>();
  auto* hidden = first->transform()->GetChild(0)->gameObject()->GetComponent<Resettable>();
  // A brand-new copy is reset too, so the count is 1 before anything has gone back to the pool.
  EXPECT_EQ(self->resets, 1);
  EXPECT_EQ(hidden->resets, 0);  // inactive children keep their state
  m->ReturnToPool(rec, *first);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(m->GetObject(rec), first);
  EXPECT_EQ(self->resets, 2);
}

TEST_F(PoolTest, FreeAllReturnsEveryCopyAndDestroyPoolEmptiesBothCollections) {
  auto* m = MakeManager("");
  ObjectSerializable one{1, {}, ObjectType::Segment, ""}, two{2, {}, ObjectType::Segment, ""};
  GameObject* x = m->GetObject(one);
  GameObject* y = m->GetObject(two);
  GameObject* map = GameObject::Create("map");
  // The copies leave the pool parent as placed parts do, so an empty map afterwards shows that
  // freeing also moves them, not just that it switches them off.
  x->transform()->SetParent(map->transform());
  y->transform()->SetParent(map->transform());
  m->FreeAllPools();
  EXPECT_EQ(map->transform()->ChildCount(), 0);
  EXPECT_FALSE(x->ActiveSelf());
  EXPECT_FALSE(y->ActiveSelf());
  m->DestroyPool();
  auto* table = m->GetPoolByType(static_cast<int>(ObjectType::Segment));
  for (auto& [key, pool] : *table) {
    EXPECT_EQ(pool.FreeCount(), 0u);
    EXPECT_EQ(pool.UsedCount(), 0u);
  }
  // A destroyed copy leaves searches at once: the next request makes a fresh one in the same frame.
  GameObject* fresh = m->GetObject(one);
  EXPECT_NE(fresh, x);
}

TEST_F(PoolTest, RemoteOverridesSwapTemplatesAndBadEntriesAreHandled) {
  struct Case {
    const char* list;
    const char* key1Name;
    bool warns;
  } cases[] = {
      {"", "A(Clone)", false},
      {"winter", "C(Clone)", false},
      {"nothing,else", "A(Clone)", false},
      {"winter,winter", "C(Clone)", false},  // a set named twice counts once
      {"winter,other", "C(Clone)", true},    // two sets on one part: the first is kept
  };
  for (const Case& c : cases) {
    hw.log().Clear();
    // The fixture lives through all the rows, so the static would still point at the manager of
    // the row before.
    SerializedObjectPoolManager::Instance = nullptr;
    auto* m = MakeManager(c.list);
    GameObject* got = m->GetObject({1, {}, ObjectType::Segment, ""});
    ASSERT_NE(got, nullptr) << c.list;
    EXPECT_EQ(got->Name(), c.key1Name) << c.list;
    EXPECT_EQ(hw.log().Has(engine::LogLevel::Warning, "Part override set"), c.warns) << c.list;
  }
}

TEST_F(PoolTest, UnknownKeyIsSkippedWithAnErrorAndUnknownTypeUsesTheFirstTable) {
  auto* m = MakeManager("");
  EXPECT_EQ(m->GetObject({99, {}, ObjectType::Segment, ""}), nullptr);
  hw.ExpectLog(engine::LogLevel::Error, "No pooled part for type Segment and key 99");
  // The manager holds only a Segment pool, so the Obstacle request lands in that table, where key
  // 2 is B.
  GameObject* fallback = m->GetObject({2, {}, ObjectType::Obstacle, ""});
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->Name(), "B(Clone)");
}

}  // namespace
