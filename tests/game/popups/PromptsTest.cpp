// The prompt schedules, the prompt managers over the level flow, and the player's profile and name panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/GameScene.h"
#include "game/core/App.h"
#include "game/core/GameManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/services/DictionarySerializable.h"
#include "game/services/NotificationPromptManager.h"
#include "game/services/PlayerInfoManager.h"
#include "game/services/PopupSchedule.h"
#include "game/services/StoreReviewManager.h"
#include "game/ui/popups/NotifConcentUiController.h"
#include "game/ui/popups/PlayerInfoUiController.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/popups/RateUiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/game/popups/PopupFixture.h"

namespace pruxa::test {
namespace {

using Ints = std::vector<int>;

// A setting is "levels;period". A level is due when it is listed or is a multiple of the period:
// "6;7;99" gives 6 from the list and 7, 14 and 21 from the period.
TEST(PopupScheduleTest, SettingsParseAndDueLevels) {
  struct Row {
    const char* setting;
    Ints levels;
    int period;
    Ints dueUpTo21;
  };
  const Row rows[] = {
      {"1;10", {1}, 10, {1, 10, 20}},
      {"5", {1}, 10, {1, 10, 20}},          // no ';': the default whole
      {"3,7;0", {3, 7}, 0, {3, 7}},         // period 0: only the listed levels
      {";", {1}, 10, {1, 10, 20}},          // blank parts take their defaults
      {"2,x, 4;-1", {2, 4}, -1, {}},        // -1: every level
      {"x;y", {}, 10, {10, 20}},            // an unparsable period falls back to 10
      {"6;7;99", {6}, 7, {6, 7, 14, 21}},   // parts after the second are ignored
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.setting);
    PopupSchedule s;
    s.Parse(row.setting);
    EXPECT_EQ(s.PopupLevels, row.levels);
    EXPECT_EQ(s.PopupFrequency, row.period);
    Ints due;
    // Asking does not mark a level as shown, so one schedule can be asked for all 21 levels;
    // LastLevelShown is set by hand further down.
    for (int n = 1; n <= 21; ++n)
      if (s.IsDue(n, false)) due.push_back(n);
    // With period -1 every level is due, so the count is checked and the row leaves its list
    // empty.
    if (row.period == -1)
      EXPECT_EQ(due.size(), 21u);
    else
      EXPECT_EQ(due, row.dueUpTo21);
    // Level 10 is due by period in most rows, and even the every-level row must refuse it when the
    // level is special.
    EXPECT_FALSE(s.IsDue(10, true)) << "never on a special level";
    s.LastLevelShown = 10;
    EXPECT_FALSE(s.IsDue(10, false)) << "never twice at one level number";
  }
}

// The game scene with the prompts switched on by remote configuration.
class PromptFlowTest : public PopupTest {
 protected:
  // Replaces the base set-up, because the remote values must be stored before the world and its
  // managers are built. A test has to call Boot first: until then core_ is null and Sent cannot be
  // used.
  void SetUp() override {}
  void Boot(bool rate, bool notif) {
    // The switches are stored under keys that carry the application version; with version 0.0.0
    // the first reads rate_popup_enabled_v0.0.0.
    const std::string v = "_v" + engine::Application::Version();
    StoreRemote({{"rate_popup_enabled" + v, rate ? "true" : "false"},
                 {"notification_popup_enabled" + v, notif ? "true" : "false"}});
    BuildGameWorld(hw.world());
    core_ = engine::GameObject::Create("Quilm")->AddComponent<QuilmCore>();
    hw.Step();
  }
  static bool RateOnScreen() { return PopupManager::ActivePopup() == UiLocator::GetUi<RateUiController>(); }
};

TEST_F(PromptFlowTest, TheRatePopupQueuesAtDueLevelsUntilThePlayerRates) {
  Boot(true, false);
  ASSERT_TRUE(StoreReviewManager::Instance->RatePopupEnabled);
  EXPECT_TRUE(RateOnScreen()) << "level 1 is due";
  // Lets the show sequence finish before the popup is hidden.
  hw.StepSeconds(2);
  // A skip does not count as a rating, so the prompt may return at a later due level.
  UiLocator::GetUi<RateUiController>()->Hide(UiHideType::Skip);
  hw.StepSeconds(0.5f);
  ASSERT_EQ(PopupManager::ActivePopup(), nullptr);
  GameManager& game = *GameManager::Instance;
  // JumpToLevel takes the level number counted from 1, while the save holds it counted from 0.
  game.JumpToLevel(1);
  EXPECT_EQ(PopupManager::ActivePopup(), nullptr) << "not twice at level 1 in one run";
  // Level 5 is neither listed nor a multiple of ten in the default schedule; 20 is.
  game.JumpToLevel(5);
  EXPECT_EQ(PopupManager::ActivePopup(), nullptr);
  game.JumpToLevel(20);
  EXPECT_TRUE(RateOnScreen());
  // This sets RATE_KEY, which is what keeps level 30 quiet although it is a multiple of ten.
  StoreReviewManager::Instance->ShowRateApp();
  hw.StepSeconds(2);
  // The popup must be gone before the next check, or it would still be the active one and hide
  // whether level 30 queued anything.
  UiLocator::GetUi<RateUiController>()->Hide(UiHideType::Success);
  hw.StepSeconds(0.5f);
  game.JumpToLevel(30);
  EXPECT_EQ(PopupManager::ActivePopup(), nullptr) << "rated: the prompt never returns";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(StoreReviewManager::RATE_KEY), 1);
}

// Switched off, every start prompts; switched on, the first level of a run after that prompt queues nothing.
TEST_F(PromptFlowTest, TheNotificationPromptSkipsTheFirstLevelOnceItWasShown) {
  // With the remote switch off the manager raises the native prompt during start, which leaves the
  // mark that the first level check looks at.
  Boot(false, false);
  EXPECT_EQ(VurnPrefAdapter::GetInt(NotificationPromptManager::NOTIF_KEY_VURN), 1);
  hw.ExpectLog(engine::LogLevel::Info, "[EVENT] PUSH_NOTIFICATION_PROMPTED");

  NotificationPromptManager* prompt = NotificationPromptManager::Instance.Get();
  // Switched on only after the start, so that the earlier prompt has already happened.
  prompt->NotifPopupEnabled = true;
  GameManager& game = *GameManager::Instance;
  // Level 10 is due by the schedule; only the skipped first check keeps the popup away, and level
  // 20 then queues it.
  game.JumpToLevel(10);
  EXPECT_EQ(PopupManager::ActivePopup(), nullptr) << "the run's first check after an earlier prompt is skipped";
  game.JumpToLevel(20);
  EXPECT_NE(PopupManager::ActivePopup(), nullptr);
}

// Pinned: without the remote switch every completed level counts as a native rating, with no dialog.
TEST_F(PromptFlowTest, WithTheRatePromptOffEveryCompletedLevelSendsTheNativeRating) {
  Boot(false, false);
  engine::GameObject::Create("App")->AddComponent<App>();
  // App gets a step to start before the first raise, since an event reaches only those already
  // listening.
  hw.Step();
  VurnGameManager::OnLevelComplete.Raise();
  // The first completion has already set RATE_KEY, and the second still sends its event: the key
  // does not stop the native rating.
  VurnGameManager::OnLevelComplete.Raise();
  int sent = 0;
  for (const std::string& name : Sent()) sent += name == "rate_native_shown";
  EXPECT_EQ(sent, 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(StoreReviewManager::RATE_KEY), 1);
}

// Pinned: nothing reports the player's answer, so an accepted prompt still comes back at its next level; the
// answer's own event carries the saved (0-based) level index.
TEST_F(PromptFlowTest, TheNotificationPromptReturnsAfterAnAnswerCarryingTheSavedIndex) {
  // Switched on from the start, no native prompt is raised at boot, so unlike in the test above
  // the first check at level 10 is not skipped.
  Boot(false, true);
  NotificationPromptManager* prompt = NotificationPromptManager::Instance.Get();
  GameManager& game = *GameManager::Instance;
  game.JumpToLevel(10);
  ASSERT_NE(PopupManager::ActivePopup(), nullptr);
  // Called by hand in place of an answer from the platform; it saves the answer and queues its
  // event at once.
  prompt->PushPromptResponse(true);
  EXPECT_EQ(VurnPrefAdapter::GetInt(NotificationPromptManager::NOTIF_KEY), 1);
  EXPECT_EQ(LastRecord()["type"], "push_notification_accepted");
  EXPECT_EQ(LastRecord()["level"], 9) << "the saved index of level 10";
  VurnPrefAdapter::SetInt(NotificationPromptManager::NOTIF_KEY, 0);  // as the game leaves it: nothing calls the answer
  // Frees the queue, so that the popup found active at level 20 comes from a new entry.
  UiLocator::GetUi<NotifConcentUiController>()->Hide();
  hw.StepSeconds(0.5f);
  game.JumpToLevel(20);
  EXPECT_NE(PopupManager::ActivePopup(), nullptr) << "the prompt returns";
}

// An empty profile has Id 0, a saved one has PlayerId, which is -1; the Id therefore tells the two
// apart even when the name is blank.
TEST_F(PopupTest, TheProfileSurvivesARunAndACorruptSaveGivesAnEmptyOne) {
  auto* info = engine::GameObject::Create("Info")->AddComponent<PlayerInfoManager>();
  EXPECT_EQ(info->GetPlayerInfo().Id, 0);
  // SetData writes the profile to the preferences at once, as the JSON text compared below.
  info->SetData("Mia", "");
  EXPECT_EQ(VurnPrefAdapter::GetString(PlayerInfoManager::PlayerInfoPref), R"({"Id":-1,"Name":"Mia","CountryCode":""})");
  info->LoadData();
  EXPECT_EQ(info->GetPlayerInfo().Name, "Mia");
  EXPECT_EQ(info->GetPlayerInfo().Id, PlayerInfoManager::PlayerId);

  // Text that does not parse must replace the loaded profile with an empty one, so neither the
  // name Mia nor its Id may remain.
  VurnPrefAdapter::SetString(PlayerInfoManager::PlayerInfoPref, "{x");
  info->LoadData();
  EXPECT_EQ(info->GetPlayerInfo().Name, "");
  EXPECT_EQ(info->GetPlayerInfo().Id, 0);
  hw.ExpectLog(engine::LogLevel::Error, "player profile");
}

// A name needs at least one character that is not white space and at most 15 UTF-16 units. The
// fifteen Chinese characters pass although they take 45 bytes in UTF-8, while eight emoji fail
// because each takes two units. The wide space U+3000 counts as blank.
TEST(PlayerNameTest, NamesThatEnableTheCompleteButton) {
  const std::pair<std::string, bool> rows[] = {
      {"", false}, {"   ", false}, {"\t \u3000", false}, {"Mia", true}, {" Mia ", true},
      {std::string(15, 'a'), true}, {std::string(16, 'a'), false},
      {"\u5c0f\u7f8e\u5c0f\u7f8e\u5c0f\u7f8e\u5c0f\u7f8e\u5c0f\u7f8e\u5c0f\u7f8e\u5c0f\u7f8e\u5c0f", true},  // 15 units
      {"\U0001F451\U0001F451\U0001F451\U0001F451\U0001F451\U0001F451\U0001F451a", true},   // 7 pairs + 1 = 15 units
      {"\U0001F451\U0001F451\U0001F451\U0001F451\U0001F451\U0001F451\U0001F451\U0001F451", false},  // 16 units
  };
  for (const auto& [name, valid] : rows) {
    SCOPED_TRACE(name);
    EXPECT_EQ(PlayerInfoUiController::IsValidName(name), valid);
  }
}

TEST_F(PopupTest, TheNamePanelSavesATypedNameOrThePlaceholder) {
  engine::GameObject::Create("Info")->AddComponent<PlayerInfoManager>();
  auto* panel = UiLocator::GetUi<PlayerInfoUiController>();
  ASSERT_NE(panel, nullptr) << "the screen table names the panel";
  hw.Step();
  EXPECT_EQ(panel->PlaceHolderString(), "BadGirl");
  EXPECT_FALSE(panel->IsUserEnterName());

  // Counts the calls of the completion callback, which must come once for each opening, whether
  // the panel is completed or closed.
  int completed = 0;
  panel->ShowInfoUi([&] { ++completed; });
  // Nothing is typed yet, and an empty name is not valid.
  EXPECT_FALSE(panel->CompleteButton->IsInteractable());
  panel->PlayerInput->SetText("Mia");
  hw.StepSeconds(0.5f);
  EXPECT_TRUE(panel->CompleteButton->IsInteractable());
  // One unit over the limit: the button goes off with the text change itself, without a step.
  panel->PlayerInput->SetText(std::string(16, 'm'));
  EXPECT_FALSE(panel->CompleteButton->IsInteractable());
  panel->PlayerInput->SetText("Mia");
  panel->CompleteButton->onClick.Raise();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(PlayerInfoManager::Instance->GetPlayerInfo().Name, "Mia");
  EXPECT_TRUE(panel->IsUserEnterName());
  EXPECT_FALSE(panel->IsShown());

  // Without this the mark left by the first save could satisfy the check made after closing.
  VurnPrefAdapter::DeleteKey(PlayerInfoUiController::PrefName);
  panel->ShowInfoUi([&] { ++completed; });
  panel->CloseButton->onClick.Raise();
  EXPECT_EQ(completed, 2);
  // Closing saves the placeholder with " (you)" added, not the bare placeholder text.
  EXPECT_EQ(PlayerInfoManager::Instance->GetPlayerInfo().Name, "BadGirl (you)");
  EXPECT_TRUE(panel->IsUserEnterName()) << "closing still marks the name as entered";
  EXPECT_EQ(Sent(), (std::vector<std::string>{"player_name_save", "player_name_skipped"}));

  // The default data has a third name, distinct from both the typed one and the marked
  // placeholder.
  panel->SetUserDefaultData();
  EXPECT_EQ(PlayerInfoManager::Instance->GetPlayerInfo().Name, "YOU");
}

TEST(DictionaryTest, KeysMatchIgnoringCaseAndLanguagesComeFromTheFirstWord) {
  DictionarySerializable d;
  // The second word alone has a "zh" entry, which lets the test show that ContainsLanguage does
  // not look past the first word.
  d.WordList = {{"Runway", {{"en", "runway"}}}, {"Heel", {{"zh", "\u978b\u8ddf"}}}};
  EXPECT_TRUE(d.Contains("runway"));
  EXPECT_TRUE(d.Contains("HEEL"));
  EXPECT_FALSE(d.Contains("gem"));
  EXPECT_TRUE(d.ContainsLanguage("en"));
  EXPECT_FALSE(d.ContainsLanguage("zh")) << "only the first word is asked";
  // An empty word list has no first word to ask and must answer false.
  EXPECT_FALSE(DictionarySerializable().ContainsLanguage("en"));
}

}  // namespace
}  // namespace pruxa::test
