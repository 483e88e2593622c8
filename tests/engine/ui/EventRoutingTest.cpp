#include <stdexcept>

#include "engine/core/Input.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

class EventRoutingTest : public UiTest {
 protected:
  EventRoutingTest() {
    button = Panel("Button", canvas->transform(), 100, 100, 200, 100)->gameObject()->AddComponent<Button>();
    button->onClick.Add([this] { ++clicks; });
  }
  Button* button;
  int clicks = 0;
};

TEST_F(EventRoutingTest, TapOnAButtonClicks) {
  hw.Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  // Down on the button, up elsewhere: no click.
  Input::InjectPointer(PointerType::Down, {150, 150});
  hw.Step();
  EXPECT_TRUE(button->IsPressed());
  Input::InjectPointer(PointerType::Up, {900, 900});
  hw.Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsPressed());
  // Down and up in one frame still click.
  Input::InjectPointer(PointerType::Down, {150, 150});
  Input::InjectPointer(PointerType::Up, {150, 150});
  hw.Step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventRoutingTest, NonInteractableButtonBlocksThePress) {
  std::vector<std::string> log;
  // A click catcher behind the button must not get the tap the button blocks.
  Image* back = Panel("Back", canvas->transform(), 0, 0, 1080, 1920);
  back->transform()->SetAsFirstSibling();
  back->gameObject()->AddComponent<PointerProbe>(&log);
  auto* group = button->gameObject()->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  hw.Tap({150, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(log.empty());
  button->SetInteractable(false);
  group->SetInteractable(true);
  hw.Tap({150, 150});
  EXPECT_EQ(clicks, 0);
  button->SetInteractable(true);
  hw.Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  hw.Tap({600, 600});
  EXPECT_EQ(log, (std::vector<std::string>{"Back.Down", "Back.Up", "Back.Click"}));
}

TEST_F(EventRoutingTest, DragInAScrollRectCancelsTheClick) {
  RectTransform* view = Box("View", canvas->transform(), 0, 0, 500, 500);
  view->gameObject()->AddComponent<Image>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  RectTransform* content = Box("Content", view, 0, -500, 500, 1000);
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetInertia(false);
  button->transform()->SetParent(content, false);
  static_cast<RectTransform*>(button->transform())->SetAnchoredPosition({100, 600});  // screen (100, 100)
  std::vector<std::string> log;
  auto* probe = button->gameObject()->AddComponent<PointerProbe>(&log);
  Vector2 before = content->AnchoredPosition();
  hw.Drag({150, 150}, {150, 165}, 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"Button.Down", "Button.Up"}));
  EXPECT_NEAR(content->AnchoredPosition().y - before.y, 15, 1e-3f);
  // A move under the threshold is still a click.
  hw.Drag({150, 150}, {155, 150}, 2);
  EXPECT_EQ(clicks, 1);
  // Disabled, the scroll rect ignores drags.
  scroll->SetEnabled(false);
  Vector2 at = content->AnchoredPosition();
  hw.Drag({150, 150}, {150, 250}, 4);
  EXPECT_EQ(content->AnchoredPosition(), at);
  (void)probe;
}

TEST_F(UiTest, UpNeedsADownHandler) {
  std::vector<std::string> log;
  Image* parent = Panel("Parent", canvas->transform(), 0, 0, 400, 400);
  parent->gameObject()->AddComponent<PointerProbe>(&log);
  Image* child = Panel("Child", parent->transform(), 0, 0, 100, 100);
  child->gameObject()->AddComponent<UpOnly>(&log);
  hw.Tap({50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"Parent.Down", "Parent.Up", "Parent.Click"}));
}

TEST_F(UiTest, DragRoutingReportsDeltas) {
  Image* pad = Panel("Pad", canvas->transform(), 0, 0, 500, 500);
  auto* drag = pad->gameObject()->AddComponent<DragProbe>();
  hw.Drag({100, 100}, {100, 160}, 6);
  EXPECT_EQ(drag->begins, 1);
  EXPECT_EQ(drag->ends, 1);
  // The drag begins at the threshold, in the frame that reaches it; each frame then reports its own move.
  EXPECT_EQ(drag->drags, 6);
  EXPECT_NEAR(drag->total.y, 60, 1e-3f);
  // Released outside the pad, the drag still ends.
  hw.Drag({100, 100}, {900, 900}, 2);
  EXPECT_EQ(drag->ends, 2);
}

class Thrower : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
};

TEST_F(EventRoutingTest, AThrowingHandlerIsLoggedAndTheOthersRun) {
  button->gameObject()->AddComponent<Thrower>();
  hw.Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  hw.ExpectLog(LogLevel::Error, "boom");
  // An onClick listener that throws ends that raise, not the frame.
  button->onClick.Add([] { throw std::runtime_error("listener"); });
  hw.Tap({150, 150});
  EXPECT_EQ(clicks, 2);
  hw.ExpectLog(LogLevel::Error, "listener");
}

TEST_F(EventRoutingTest, DestroyedOrInactiveObjectsGetNothing) {
  button->gameObject()->SetActive(false);
  hw.Tap({150, 150});
  button->gameObject()->SetActive(true);
  Input::InjectPointer(PointerType::Down, {150, 150});
  hw.Step();
  Destroy(*button->gameObject());
  Input::InjectPointer(PointerType::Up, {150, 150});
  hw.Step();
  EXPECT_EQ(clicks, 0);
  // Without an event system nothing is routed, and nothing breaks.
  Destroy(*EventSystem::Current()->gameObject());
  hw.Step();
  EXPECT_EQ(EventSystem::Current(), nullptr);
  hw.Tap({150, 150});
}

}  // namespace
}  // namespace engine::test
