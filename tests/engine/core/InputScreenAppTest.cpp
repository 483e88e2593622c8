/*
 * Checks how input, screen size and application signals from the platform reach the game. Injected
 * pointers and keys, focus changes and low-memory notices wait for the next frame to begin, so
 * those tests inject, step and then read the state. Screen sizes and Quit take effect within the
 * call itself. AppProbe writes the hooks it receives to g_calls, which the application test clears
 * between stages so that each comparison covers one stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

TEST(Input, PointerIsHeldAcrossFramesAndFollowsMoves) {
  HeadlessWorld hw;
  Input::InjectPointer(PointerType::Up, {5, 5});  // an up without a down is no release
  hw.Step();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  Input::InjectPointer(PointerType::Down, {100, 200});
  hw.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::TouchCount(), 1);
  Input::InjectPointer(PointerType::Move, {150, 250});
  hw.Step();
  // The down flag lasts a single frame, while the held state stays until an up is applied.
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition().x, 150);
  EXPECT_EQ(Input::MousePosition().y, 250);
  EXPECT_FALSE(Input::GetMouseButton(1));  // one pointer: only button 0
  Input::InjectPointer(PointerType::Up, {160, 260});
  hw.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::TouchCount(), 0);
  // The up event carries a position too, and the pointer stays there after the release.
  EXPECT_EQ(Input::MousePosition().x, 160);
}

TEST(Input, KeysAndTheBackButtonApplyAtTheNextFrame) {
  HeadlessWorld hw;
  Input::InjectKey(KeyCode::Escape, true);
  // Injection only queues the key; before the step, the game still sees the old state.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  hw.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  hw.Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  // A press and release within one frame still counts as both.
  Input::InjectKey(KeyCode::Escape, false);
  Input::InjectKey(KeyCode::Space, true);
  Input::InjectKey(KeyCode::Space, false);
  hw.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST(Screen, NeverEmptyAndTheSafeAreaFollowsTheSizeUntilSet) {
  HeadlessWorld hw;
  EXPECT_EQ(Screen::Width(), 1080);
  EXPECT_EQ(Screen::Height(), 1920);
  uint64_t v = Screen::Version();
  // Each side is clamped to at least 1, so code that divides by the width or height never meets
  // zero.
  Screen::SetSize(0, -4);  // a minimised window
  EXPECT_EQ(Screen::Width(), 1);
  EXPECT_EQ(Screen::Height(), 1);
  EXPECT_GT(Screen::Version(), v);
  // No safe area has been set yet, so it covers the whole of the new size.
  Screen::SetSize(720, 1280);
  EXPECT_EQ(Screen::SafeArea().width, 720);
  EXPECT_EQ(Screen::SafeArea().height, 1280);
  Screen::SetSafeArea(Rect(0, 60, 720, 1160));
  // Once set, the safe area stays as given: its height remains 1160 although the screen grows to
  // 1920.
  Screen::SetSize(1080, 1920);
  EXPECT_EQ(Screen::SafeArea().y, 60);
  EXPECT_EQ(Screen::SafeArea().height, 1160);
}

// Shared by all probes, so the order of entries shows the order of calls across objects. It
// outlives a test, which is why the test using it clears it first.
std::vector<std::string> g_calls;

class AppProbe : public Component {
 public:
  explicit AppProbe(std::string label) : label_(std::move(label)) {}
  void OnApplicationFocus(bool f) override { g_calls.push_back(label_ + (f ? ".focus" : ".blur")); }
  void OnApplicationPause(bool p) override { g_calls.push_back(label_ + (p ? ".pause" : ".resume")); }
  void OnApplicationQuit() override { g_calls.push_back(label_ + ".quit"); }
  void Update() override { g_calls.push_back(label_ + ".Update"); }

 private:
  std::string label_;
};

TEST(Application, FocusPauseAndQuitReachActiveEnabledComponentsInHierarchyOrder) {
  HeadlessWorld hw;
  g_calls.clear();
  GameObject* a = GameObject::Create("A");
  a->AddComponent<AppProbe>("a1");
  GameObject* child = GameObject::Create("Child", a->transform());
  child->AddComponent<AppProbe>("c1");
  // Added after the child's probe on purpose. Application hooks go object by object, giving a1,
  // a2, c1, whereas Update follows the order of adding, giving a1, c1, a2.
  a->AddComponent<AppProbe>("a2");
  GameObject::Create("Off")->AddComponent<AppProbe>("off")->gameObject()->SetActive(false);
  GameObject::Create("Disabled")->AddComponent<AppProbe>("disabled")->SetEnabled(false);
  auto* doomed = GameObject::Create("Doomed")->AddComponent<AppProbe>("doomed");
  // The first frame runs before any signal, and its Update entries are thrown away.
  hw.Step();
  g_calls.clear();
  Destroy(doomed);  // pending until this frame's end: no more hooks

  Application::SimulateFocus(false);
  Application::SimulateFocus(false);  // no change, no second round
  EXPECT_FALSE(Application::IsFocused());
  EXPECT_TRUE(g_calls.empty());  // delivered at the next frame begin
  hw.Step();
  // A component gets blur and pause together before the next component hears anything; there is no
  // full round of blur followed by one of pause.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a1.blur", "a1.pause", "a2.blur", "a2.pause", "c1.blur", "c1.pause",
                                               "a1.Update", "c1.Update", "a2.Update"}));
  g_calls.clear();
  Application::SimulateFocus(true);
  hw.Step();
  // On return the order flips, with resume ahead of focus. Only the first two entries are
  // compared, as the rest repeats the pattern and adds the updates.
  EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 2),
            (std::vector<std::string>{"a1.resume", "a1.focus"}));
  EXPECT_TRUE(Application::IsFocused());

  g_calls.clear();
  // Quit calls the hooks at once, without a step, and the second request adds no second round.
  Application::Quit();
  Application::Quit();
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a1.quit", "a2.quit", "c1.quit"}));
}

TEST(Application, LowMemoryFromAnotherThreadIsRaisedAtTheNextFrameBegin) {
  HeadlessWorld hw;
  int raised = 0;
  std::thread::id raisedOn;
  Application::LowMemory.Add([&] {
    ++raised;
    raisedOn = std::this_thread::get_id();
  });
  // The notice comes from a thread that does not run the world, so it may only leave a mark for
  // the next frame.
  std::thread platform([] { Application::NotifyLowMemory(); });
  // Joining first makes sure the notice has been given before the count is checked, so the zero
  // shows a deferred raise and not a late thread.
  platform.join();
  EXPECT_EQ(raised, 0);
  hw.Step();
  EXPECT_EQ(raised, 1);
  // Handlers run on the thread that steps the frame, not on the one that gave the notice.
  EXPECT_EQ(raisedOn, std::this_thread::get_id());
}

}  // namespace
