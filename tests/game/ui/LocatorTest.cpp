/*
 * Checks how UiLocator finds a screen by its type name and what it logs on the way. A lookup goes
 * to the cache first, then to the data table, whose row names a template and a container, and last
 * to active screens among the locator's children. A hide uses what already exists and never
 * builds. The fixture sets up one locator with two containers and a small table, and the screen
 * types differ in which of these sources can supply them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/JsonUtility.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/base/UiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;

class TableScreen : public UiController {
  ENGINE_TYPE(TableScreen)
};
// Has no table row, so it can come from the scene alone. It counts its hides to show that a call
// reached it.
class SceneScreen : public UiController {
  ENGINE_TYPE(SceneScreen)
 public:
  void Hide() override {
    ++hides;
    UiController::Hide();
  }
  int hides = 0;
};
// Has neither a table row nor an active copy in the scene.
class MissingScreen : public UiController {
  ENGINE_TYPE(MissingScreen)
};
// Has a table row, but no template is registered under its path.
class BrokenScreen : public UiController {
  ENGINE_TYPE(BrokenScreen)
};

// Counts how often the template was built. It outlives a single test, so SetUp sets it back to 0.
int g_built = 0;

class LocatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_built = 0;
    engine::Resources::RegisterTemplate("Test/TableScreen", [](engine::GameObject& root) {
      ++g_built;
      root.AddComponent<engine::Canvas>();
      root.AddComponent<engine::CanvasGroup>();
      root.AddComponent<TableScreen>();
    });
    table = engine::DataAsset::CreateInstance<UiDataSourceList>();
    // TableScreen is listed twice with different containers, so the parent of the built screen
    // tells which row was used.
    table->DataList = {{"TableScreen", "Test/TableScreen", UiParenting::SafeAreaNoTop},
                       {"BrokenScreen", "Test/Nothing", UiParenting::SafeArea},
                       {"TableScreen", "Test/Other", UiParenting::SafeArea}};
    engine::GameObject* go = engine::GameObject::CreateUi("UiLocator");
    safe = engine::GameObject::CreateUi("SafeArea", go->transform())->transform();
    noTop = engine::GameObject::CreateUi("SafeAreaNoTop", go->transform())->transform();
    locator = go->AddComponent<UiLocator>();
    locator->UiDataSourceList = table.get();
    locator->SafeArea = safe;
    locator->SafeAreaNoTop = noTop;
    // Drops messages from the setup, so a test sees those of its own lookups.
    hw.log().Clear();
  }

  // A screen placed among the locator's children.
  template <class T>
  T* Child(bool active = true) {
    engine::GameObject* go = engine::GameObject::CreateUi(T::StaticTypeName(), safe);
    T* t = go->AddComponent<T>();
    go->SetActive(active);
    return t;
  }

  engine::test::HeadlessWorld hw;
  // Owns the table; the locator is handed a plain pointer to it.
  std::unique_ptr<UiDataSourceList> table;
  UiLocator* locator = nullptr;
  engine::Transform* safe = nullptr;
  engine::Transform* noTop = nullptr;
};

TEST_F(LocatorTest, TableScreenIsMadeOnceUnderItsContainerThenComesFromTheCache) {
  SceneScreen* childCopy = nullptr;
  (void)childCopy;
  auto* first = UiLocator::GetUi<TableScreen>();
  ASSERT_NE(first, nullptr);
  // The second row would have put it under the safe area, from a path that has no template.
  EXPECT_EQ(first->transform()->Parent(), noTop) << "the first row of the name wins";
  EXPECT_EQ(g_built, 1);
  EXPECT_EQ(hw.log().Count(LogLevel::Info, "[UILocator] Ui From Cache"), 0);
  auto* second = UiLocator::GetUi<TableScreen>();
  EXPECT_EQ(second, first);
  EXPECT_EQ(g_built, 1);
  hw.ExpectLog(LogLevel::Info, "[UILocator] Ui From Cache TableScreen");
  EXPECT_EQ(first->GetCanvasGroup()->Alpha(), 0) << "made hidden";
  EXPECT_FALSE(first->GetCanvas()->Enabled());
}

TEST_F(LocatorTest, TableCopyWinsOverAChildCopy) {
  // A ready copy in the scene does not stop the table from building its own.
  TableScreen* child = Child<TableScreen>();
  auto* ui = UiLocator::GetUi<TableScreen>();
  EXPECT_NE(ui, child);
  EXPECT_EQ(g_built, 1);
}

TEST_F(LocatorTest, ChildFoundAfterTheTableWarnsThenCached) {
  SceneScreen* child = Child<SceneScreen>();
  EXPECT_EQ(UiLocator::GetUi<SceneScreen>(), child);
  // These two warnings mark the failed steps before the scene search. Since that search succeeds,
  // no error may follow.
  hw.ExpectLog(LogLevel::Warning, "[UILocator] TryInstantiateUi SceneScreen uiDataSource returned NULL");
  hw.ExpectLog(LogLevel::Warning, "[UILocator] GetUiInternal SceneScreen returned NULL");
  EXPECT_EQ(hw.log().Errors(), 0);
  hw.log().Clear();
  // The child was cached by the first lookup, so the table is not tried again and its warnings
  // stay away.
  EXPECT_EQ(UiLocator::GetUi<SceneScreen>(), child);
  hw.ExpectLog(LogLevel::Info, "[UILocator] Ui From Cache SceneScreen");
  EXPECT_EQ(hw.log().Warnings(), 0);
}

TEST_F(LocatorTest, NothingFoundLogsAndAnswersNone) {
  Child<MissingScreen>(false);  // inactive children are not searched
  EXPECT_EQ(UiLocator::GetUi<MissingScreen>(), nullptr);
  hw.ExpectLog(LogLevel::Warning, "[UILocator] TryInstantiateUi MissingScreen uiDataSource returned NULL");
  hw.ExpectLog(LogLevel::Error, "MissingScreen is Failed to Load return=NULL");
  hw.log().Clear();
  // The miss is not remembered, so a screen that turns up later can still be found.
  EXPECT_EQ(UiLocator::GetUi<MissingScreen>(), nullptr) << "a failed name is looked up again in full";
  hw.ExpectLog(LogLevel::Error, "MissingScreen is Failed to Load return=NULL");
}

TEST_F(LocatorTest, TemplateThatDoesNotLoadFallsBackToTheScene) {
  // The failed template is reported as an error, unlike a missing row, which is just a warning;
  // the search goes on to the scene in both cases.
  BrokenScreen* child = Child<BrokenScreen>();
  EXPECT_EQ(UiLocator::GetUi<BrokenScreen>(), child);
  hw.ExpectLog(LogLevel::Error, "[UiDataSource] Ui Failed to Load at Resource Path Test/Nothing");
  hw.ExpectLog(LogLevel::Error, "[UILocator] TryInstantiateUi Failed BrokenScreen");
  hw.ExpectLog(LogLevel::Warning, "[UILocator] GetUiInternal BrokenScreen returned NULL");
}

TEST_F(LocatorTest, DestroyedCachedScreenIsMadeAgainAndHideThenDoesNothing) {
  TableScreen* child = Child<TableScreen>();
  auto* first = UiLocator::GetUi<TableScreen>();
  engine::Destroy(*first->gameObject());
  // The step lets the destruction take effect, leaving the cache with an entry whose screen is
  // gone.
  hw.Step();
  hw.log().Clear();
  UiLocator::HideUi<TableScreen>();
  hw.ExpectLog(LogLevel::Error, "[InstantiatedUiSource] GetUi<TableScreen> returns NULL");
  EXPECT_EQ(g_built, 1) << "a hide never makes a screen";
  hw.log().Clear();
  // The dead entry is reported once more and then replaced from the table, which brings the build
  // count to 2.
  auto* again = UiLocator::GetUi<TableScreen>();
  hw.ExpectLog(LogLevel::Error, "[InstantiatedUiSource] GetUi<TableScreen> returns NULL");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, child) << "the scene copy is not consulted";
  EXPECT_EQ(g_built, 2);
}

TEST_F(LocatorTest, HideNeverCreatesButReachesAChildCopy) {
  // Nothing is cached or in the scene yet, so both hides end quietly: no build and no message,
  // even for a type that has a table row.
  UiLocator::HideUi<TableScreen>();
  UiLocator::HideUi<MissingScreen>();
  EXPECT_EQ(g_built, 0);
  EXPECT_TRUE(hw.log().Entries().empty()) << hw.log().Dump();
  SceneScreen* child = Child<SceneScreen>();
  UiLocator::HideUi<SceneScreen>();
  // A given callback runs in place of Hide(): the first call adds 1 and this one 10, making 11.
  // Running both would make 12.
  UiLocator::HideUi<SceneScreen>([](SceneScreen& s) { s.hides += 10; });
  EXPECT_EQ(child->hides, 11);
}

TEST_F(LocatorTest, SecondLocatorRemovesItself) {
  auto* second = engine::GameObject::Create("Other")->AddComponent<UiLocator>();
  // The check comes after a frame, and by then the first locator must still be the registered
  // instance.
  hw.Step();
  EXPECT_EQ(UiLocator::Instance.Get(), locator);
  (void)second;
}

TEST(UiDataSourceTest, RowWithoutParentingGoesUnderTheSafeArea) {
  // The JSON has no parenting key, so the field keeps its default value.
  auto row = engine::JsonUtility::FromJson<UiDataSource>(R"({"TypeName":"A","ResourcePath":"B"})");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->UiParenting, UiParenting::SafeArea);
}

}  // namespace
}  // namespace pruxa::test
