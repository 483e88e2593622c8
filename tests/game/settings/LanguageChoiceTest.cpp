// The player's language on the game scene with the program's App: what a launch opens in, what the language page ticks and lists,
// and that a pick is stored for the next launch.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/content/GameScene.h"
#include "game/core/App.h"
#include "game/core/VurnGameManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/ui/menu/LanguagePageCanvas.h"
#include "game/ui/menu/LanguagePageItem.h"
#include "game/ui/menu/SettingsUiController.h"
#include "game/ui/base/TranslationManager.h"
#include "game/ui/base/UiLocator.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

// The tests read and write the store directly, so they need the full key with the adapter's
// prefix.
std::string PrefKey() { return VurnPrefAdapter::GetPrefWithPrefix(TranslationManager::LanguagePrefName); }

class LanguageChoice : public ::testing::Test {
 protected:
  // An empty argument writes nothing, which makes it a launch with no stored choice. The
  // preference has to be in place before the scene and the App are made, as a real launch would
  // find it.
  void Launch(const std::string& stored) {
    if (!stored.empty()) engine::PlayerPrefs::SetString(PrefKey(), stored);
    BuildGameWorld(hw.world());
    engine::GameObject::Create("App")->AddComponent<App>();  // as the program's game scene has it
    hw.Step();
  }
  // Opens the language page from the settings screen, as the player does.
  LanguagePageCanvas* OpenPage() {
    auto* settings = UiLocator::GetUi<SettingsUiController>();
    settings->Show();
    hw.Step(30);
    settings->LanguageButton->onClick.Raise();
    hw.Step(30);
    auto* page = UiLocator::GetUi<LanguagePageCanvas>();
    // A function that returns a value cannot use ASSERT, so a missing page is only recorded here
    // and the caller has to check the pointer.
    EXPECT_TRUE(page && page->IsShown());
    return page;
  }
  // Finds a row by the text it shows, skipping rows without a label; null means that no row bears
  // the name.
  LanguagePageItem* Row(LanguagePageCanvas& page, const std::string& ownName) {
    for (auto* row : page.gameObject()->GetComponentsInChildren<LanguagePageItem>(false))
      if (row->Language && row->Language->text() == ownName) return row;
    return nullptr;
  }

  engine::test::HeadlessWorld hw;
};

// An empty stored string stands for no stored choice.
struct LaunchCase {
  const char* stored;
  const char* shown;
};

class LanguageAtLaunch : public LanguageChoice, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LanguageAtLaunch, OpensInTheStoredChoiceElseInChinese) {
  Launch(GetParam().stored);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), GetParam().shown);
  // For "Klingon" the interface falls back to Chinese, yet the unknown name has to stay in the
  // store untouched.
  EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey(), ""), GetParam().stored) << "a launch never writes the choice";
}

// Test names may not be empty, so the case without a stored choice is called "none".
INSTANTIATE_TEST_SUITE_P(Stored, LanguageAtLaunch,
                         ::testing::Values(LaunchCase{"", "Chinese"}, LaunchCase{"English", "English"},
                                           LaunchCase{"Chinese", "Chinese"}, LaunchCase{"Klingon", "Chinese"}),
                         [](const auto& info) { return *info.param.stored ? std::string(info.param.stored) : std::string("none"); });

TEST_F(LanguageChoice, ThePageTicksWhatIsShownListsOwnNamesAndStoresThePick) {
  Launch("");
  ASSERT_EQ(engine::Localization::CurrentLanguage(), "Chinese");
  auto* settings = UiLocator::GetUi<SettingsUiController>();
  LanguagePageCanvas* page = OpenPage();
  ASSERT_NE(page, nullptr);
  LanguagePageItem* english = Row(*page, "English");
  LanguagePageItem* chinese = Row(*page, "中文");
  ASSERT_TRUE(english && chinese) << "each language by its own name";
  EXPECT_TRUE(chinese->Ticked()) << "the interface is in Chinese";
  EXPECT_FALSE(english->Ticked());

  // The tick moves within the click itself, with no frame stepped before the two checks.
  english->Button->onClick.Raise();
  EXPECT_TRUE(english->Ticked());
  EXPECT_FALSE(chinese->Ticked());
  // The language and the store are checked only after the page is closed and frames have run, so
  // the test does not fix at which of these moments the pick is stored.
  page->Hide();
  hw.Step(30);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
  EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey(), ""), "English") << "kept for the next launch";
  EXPECT_EQ(settings->LanguageText->text(), "English");

  // The page is opened again and its rows are looked up afresh, so the tick is checked on what the
  // reopened page shows.
  page = OpenPage();
  chinese = Row(*page, "中文");
  ASSERT_NE(chinese, nullptr);
  EXPECT_TRUE(Row(*page, "English")->Ticked());
  chinese->Button->onClick.Raise();
  page->Hide();
  hw.Step(30);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Chinese");
  // Choosing the default language is stored as a choice too, and the key does not go back to being
  // empty.
  EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey(), ""), "Chinese");
  EXPECT_EQ(settings->LanguageText->text(), "中文");
}

}  // namespace
}  // namespace pruxa::test
