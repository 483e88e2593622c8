// The popup queue: one popup on screen at a time, the next after the current one has hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/popups/PopupManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

// Names in the order of their ShowPopup calls, shared by all fakes. It outlives a single test, so
// SetUp must clear it.
std::vector<std::string> shown;

// A popup that hides only when told.
class FakePopup : public engine::Component, public IPopup {
  ENGINE_TYPE(FakePopup)
 public:
  engine::Event<>& OnUiHidden() override { return hidden_; }
  // The empty tween animates nothing; the popup stays the active one until the test calls Hidden.
  engine::Tween ShowPopup() override {
    shown.push_back(gameObject()->Name());
    return {};
  }
  // Stands in for the end of a hide animation: the queue moves on from this event, not from the
  // popup's state.
  void Hidden() { hidden_.Raise(); }

 private:
  engine::Event<> hidden_;
};

FakePopup* Make(const char* name) { return engine::GameObject::Create(name)->AddComponent<FakePopup>(); }

class PopupQueueTest : public ::testing::Test {
 protected:
  void SetUp() override { shown.clear(); }
  engine::test::HeadlessWorld hw;
};

TEST_F(PopupQueueTest, OneAtATimeInOrderAndARepeatShowsAgain) {
  FakePopup *a = Make("A"), *b = Make("B");
  PopupManager::AddToQueue(*a);
  PopupManager::AddToQueue(*b);
  // A is on screen already, yet this adds a third entry: repeats are kept, not merged.
  PopupManager::AddToQueue(*a);
  EXPECT_EQ(shown, (std::vector<std::string>{"A"})) << "the first shows at once, the rest wait";
  EXPECT_EQ(PopupManager::ActivePopup(), a);
  EXPECT_EQ(PopupManager::QueuedCount(), 2u);
  a->Hidden();
  EXPECT_EQ(shown, (std::vector<std::string>{"A", "B"}));
  // A still has an entry waiting, but B is the active popup, so A's event must not pull the next
  // entry forward.
  a->Hidden();
  EXPECT_EQ(shown.size(), 2u) << "a popup no longer on screen does not move the queue";
  b->Hidden();
  EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "A"}));
  a->Hidden();
  EXPECT_EQ(PopupManager::ActivePopup(), nullptr);
  // A hide raised with nothing active and nothing waiting must leave the queue idle.
  a->Hidden();
  EXPECT_EQ(shown.size(), 3u);
  PopupManager::AddToQueue(*b);
  EXPECT_EQ(shown.back(), "B") << "idle again: the next one shows at once";
}

TEST_F(PopupQueueTest, DestroyedPopupsNeitherShowNorBlock) {
  FakePopup *a = Make("A"), *b = Make("B"), *c = Make("C");
  PopupManager::AddToQueue(*a);
  PopupManager::AddToQueue(*b);
  engine::Destroy(*b->gameObject());
  // The step lets the destruction finish before A hides and the queue reaches B's entry.
  hw.Step();
  a->Hidden();
  EXPECT_EQ(shown, (std::vector<std::string>{"A"})) << "a popup destroyed while waiting is skipped";
  EXPECT_EQ(PopupManager::ActivePopup(), nullptr);

  PopupManager::AddToQueue(*a);
  engine::Destroy(*a->gameObject());
  hw.Step();
  // A raised no hidden event, so the queue has to notice by itself that its active popup is gone
  // when C is added.
  PopupManager::AddToQueue(*c);
  EXPECT_EQ(shown.back(), "C") << "a popup destroyed on screen never hides; it must not hold the queue";
}

}  // namespace
}  // namespace pruxa::test
