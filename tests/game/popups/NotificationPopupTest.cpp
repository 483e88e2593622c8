// The notification consent popup: accept hands over to the prompt, the later button's delay, the backdrop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PushNotifications.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/services/NotificationPromptManager.h"
#include "game/ui/popups/NotifConcentUiAnimator.h"
#include "game/ui/popups/NotifConcentUiController.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/base/UiLocator.h"
#include "tests/game/popups/PopupFixture.h"

namespace pruxa::test {
namespace {

using Strings = std::vector<std::string>;

class NotificationPopupTest : public PopupTest {
 protected:
  // The popup is looked up on each call, so no test keeps a pointer of its own; the animator is a
  // component on the same object.
  NotifConcentUiController& Popup() { return *UiLocator::GetUi<NotifConcentUiController>(); }
  NotifConcentUiAnimator& Animator() { return *Popup().GetComponent<NotifConcentUiAnimator>(); }
  bool Open() { return Popup().GetCanvas()->Enabled(); }
  bool LaterShown() { return Popup().LaterButton->gameObject()->ActiveSelf(); }
};

TEST_F(NotificationPopupTest, AcceptSendsItsEventBeforeThePromptThenHides) {
  ASSERT_NE(UiLocator::GetUi<NotifConcentUiController>(), nullptr) << "the screen table names the popup";
  auto* prompt = engine::GameObject::Create("Prompt")->AddComponent<NotificationPromptManager>();
  // Set before the first step: with the switch off the manager prompts by itself at start, which
  // would put an extra prompted event ahead of the ones checked below.
  prompt->NotifPopupEnabled = true;
  hw.Step();
  // Read before the accept, since only the increase by one counts.
  const int requests = engine::PushNotifications::PermissionRequests();
  PopupManager::AddToQueue(Popup());
  // Just past the 1.65 s show, after which the group takes input.
  hw.StepSeconds(1.7f);
  EXPECT_TRUE(Popup().GetCanvasGroup()->Interactable());
  Popup().AcceptButton->onClick.Raise();
  EXPECT_EQ(Sent(), (Strings{"notification_popup_shown", "notification_popup_accepted", "push_notification_prompted"}));
  EXPECT_EQ(engine::PushNotifications::PermissionRequests(), requests + 1);
  // NOTIF_KEY_VURN records that the prompt was raised, while NOTIF_KEY holds the answer that
  // PushPromptResponse writes.
  EXPECT_EQ(VurnPrefAdapter::GetInt(NotificationPromptManager::NOTIF_KEY_VURN), 1);
  EXPECT_EQ(VurnPrefAdapter::GetInt(NotificationPromptManager::NOTIF_KEY), 0) << "nothing reports the answer";
  hw.StepSeconds(0.35f);
  EXPECT_FALSE(Open());
  EXPECT_EQ(PopupManager::ActivePopup(), nullptr);
}

// Not during the 1.65 s show, not for 2 s after it.
TEST_F(NotificationPopupTest, TheLaterButtonWaitsForTheShowAndTwoSeconds) {
  PopupManager::AddToQueue(Popup());
  // Fourteen quarters end at 3.5 s, short of 1.65 + 2 = 3.65 s; the step after the loop ends at
  // 3.75 s, past it.
  for (int quarter = 1; quarter <= 14; ++quarter) {
    hw.StepSeconds(0.25f);
    ASSERT_FALSE(LaterShown()) << "at " << quarter * 0.25f << " s";
  }
  hw.StepSeconds(0.25f);
  ASSERT_TRUE(LaterShown());
  Popup().LaterButton->onClick.Raise();
  hw.StepSeconds(0.35f);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Sent(), (Strings{"notification_popup_shown", "notification_popup_skipped"}));
}

// Queued twice: a fresh backdrop for each show, none left after each hide; a show over a show leaks none.
TEST_F(NotificationPopupTest, EachShowHasItsOwnBackdropAndLeavesNoneBehind) {
  PopupManager::AddToQueue(Popup());
  // This entry waits while the first show is on screen and starts when that one has hidden.
  PopupManager::AddToQueue(Popup());
  engine::GameObject* first = Animator().ActiveBackgroundScene();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform()->Parent(), nullptr) << "the backdrop is a 3D scene of its own";
  hw.StepSeconds(1.7f);
  Popup().LaterButton->onClick.Raise();  // a direct call: the button is not shown yet
  hw.StepSeconds(0.35f);
  // The 0.35 s step covers the whole hide, which frees the queue and starts the waiting entry, so
  // a backdrop is present again.
  engine::GameObject* second = Animator().ActiveBackgroundScene();
  ASSERT_NE(second, nullptr) << "the second entry shows at once";
  EXPECT_NE(second, first);
  EXPECT_TRUE(Open());
  hw.StepSeconds(1.7f);
  Popup().AcceptButton->onClick.Raise();
  hw.StepSeconds(0.35f);
  EXPECT_EQ(Animator().ActiveBackgroundScene(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Stage"), nullptr);

  // Show is called directly, past the queue, so the second call finds the first backdrop still in
  // place with no hide between them.
  Popup().Show();
  Popup().Show();
  hw.Step();
  int stages = 0;
  // Each comparison adds 0 or 1, which makes the sum the number of stages in the world.
  for (auto* t : engine::FindObjectsOfType<engine::Transform>()) stages += t->gameObject()->Name() == "Stage";
  EXPECT_EQ(stages, 1);
}

}  // namespace
}  // namespace pruxa::test
