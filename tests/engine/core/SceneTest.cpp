/*
 * Loads scenes that are registered as functions building their objects, and checks when the swap
 * happens. LoadScene only records the request; at the end of the frame the old scene's objects go
 * and the builder of the new one runs. The asynchronous form hands out an operation whose progress
 * moves with the frames and which can be held before activation. Objects marked with
 * DontDestroyOnLoad stay through a swap together with their children.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

// Shared by every Probe and kept from test to test, so SetUp has to empty it.
std::vector<std::string> g_calls;

class Probe : public Component {
  ENGINE_TYPE(Probe)
  explicit Probe(std::string label = "") : label_(std::move(label)) {}
  void Awake() override { g_calls.push_back(label_ + ".Awake"); }
  void Start() override { g_calls.push_back(label_ + ".Start"); }
  void OnDestroy() override { g_calls.push_back(label_ + ".OnDestroy"); }

 private:
  std::string label_;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    SceneManager::Register(0, "Menu", [] { GameObject::Create("MenuRoot")->AddComponent<Probe>("menu"); });
    SceneManager::Register(1, "Game", [] {
      GameObject* root = GameObject::Create("GameRoot");
      root->AddComponent<Probe>("game");
      GameObject::Create("Track", root->transform());
    });
  }
  HeadlessWorld hw;
};

TEST_F(SceneTest, LoadActsAtFrameEndAndDestroysAllButPersistentObjects) {
  ASSERT_TRUE(SceneManager::LoadScene("Menu"));
  // The first frame ends with the menu scene being built, and the second lets its Start run before
  // the calls are cleared.
  hw.Step(2);
  GameObject* keep = GameObject::Create("Keep");
  GameObject::Create("KeepChild", keep->transform());
  // Marks the root only; the child has to survive because it hangs below it.
  DontDestroyOnLoad(*keep);
  // A Ref turns false once its object is destroyed, so it can be tested after the load, where a
  // raw pointer would dangle.
  Ref<GameObject> menu(GameObject::Find("MenuRoot"));
  g_calls.clear();

  ASSERT_TRUE(SceneManager::LoadScene(1));
  EXPECT_TRUE(menu);  // nothing happens before the frame ends
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
  hw.Step();
  EXPECT_FALSE(menu);
  EXPECT_NE(GameObject::Find("Keep"), nullptr);
  EXPECT_NE(GameObject::Find("Keep/KeepChild"), nullptr);
  Scene& scene = SceneManager::GetActiveScene();
  EXPECT_EQ(scene.Name(), "Game");
  EXPECT_EQ(scene.BuildIndex(), 1);
  // Track is a child and Keep is persistent, so neither counts among the roots of the new scene.
  ASSERT_EQ(scene.RootObjects().size(), 1u);
  EXPECT_EQ(scene.RootObjects()[0]->Name(), "GameRoot");
  // The old scene is gone before the new one is built; Start waits for the next frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"menu.OnDestroy", "game.Awake"}));
  hw.Step();
  EXPECT_EQ(g_calls.back(), "game.Start");

  // The reload builds another object of the same name, so Find alone could not tell old from new.
  // The dead Ref proves that the first one was replaced.
  Ref<GameObject> first(GameObject::Find("GameRoot"));
  ASSERT_TRUE(SceneManager::ReloadActiveScene());
  hw.Step();
  EXPECT_FALSE(first);
  EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Game");
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndCompletesOnALaterFrame) {
  // A persistent watcher reads the operation during each frame's Update.
  struct Watcher : Component {
    std::shared_ptr<AsyncOperation> op;
    std::vector<float> seen;
    void Update() override {
      if (op) seen.push_back(op->Progress());
    }
  };
  GameObject* w = GameObject::Create("Watcher");
  DontDestroyOnLoad(*w);
  auto* watcher = w->AddComponent<Watcher>();
  hw.Step();

  auto op = SceneManager::LoadSceneAsync("Game");
  ASSERT_NE(op, nullptr);
  watcher->op = op;
  EXPECT_EQ(op->Progress(), 0);
  std::vector<bool> built;
  for (int i = 0; i < 3; ++i) {
    hw.Step();
    built.push_back(GameObject::Find("GameRoot") != nullptr);
  }
  // The watcher reads during Update and the loop looks after each frame. Frame 2 reads 0.9 and
  // builds the scene at its end, so built is already true there while the reading of 1 comes one
  // frame later.
  EXPECT_EQ(watcher->seen, (std::vector<float>{0.5f, 0.9f, 1}));
  EXPECT_EQ(built, (std::vector<bool>{false, true, true}));  // activated at the end of the 0.9 frame
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Game");
}

TEST_F(SceneTest, AsyncLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
  auto op = SceneManager::LoadSceneAsync(0);
  ASSERT_NE(op, nullptr);
  op->SetAllowSceneActivation(false);
  // More frames than a free load needs, to show that it is held and not merely slow.
  hw.Step(5);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
  op->SetAllowSceneActivation(true);
  // Giving permission does not activate anything by itself; the scene comes up in the next frame.
  EXPECT_FALSE(op->IsDone());
  hw.Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneTest, UnknownScenesAreLoggedAndChangeNothing) {
  GameObject::Create("Stays");
  EXPECT_FALSE(SceneManager::LoadScene(7));
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  // Had a load been recorded despite the errors, this frame would have destroyed the object.
  hw.Step();
  EXPECT_NE(GameObject::Find("Stays"), nullptr);
  hw.ExpectLog(LogLevel::Error, "Scene index is not registered: 7");
  hw.ExpectLog(LogLevel::Error, "Scene is not registered: Nowhere");
}

}  // namespace
