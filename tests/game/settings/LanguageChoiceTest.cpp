// The player's language on the assembled game: what a launch opens in, what the language page ticks and lists,
// and that a pick is stored for the next launch.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/content/GameScene.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/ui/LanguagePageCanvas.h"
#include "game/ui/LanguagePageItem.h"
#include "game/ui/SettingsUiController.h"
#include "game/ui/TranslationManager.h"
#include "game/ui/UiLocator.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

std::string PrefKey() { return VurnPrefAdapter::GetPrefWithPrefix(TranslationManager::LanguagePrefName); }

class LanguageChoice : public ::testing::Test {
 protected:
  void Launch(const std::string& stored) {
    if (!stored.empty()) engine::PlayerPrefs::SetString(PrefKey(), stored);
    BuildGameWorld(hw.world());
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
    EXPECT_TRUE(page && page->IsShown());
    return page;
  }
  LanguagePageItem* Row(LanguagePageCanvas& page, const std::string& ownName) {
    for (auto* row : page.gameObject()->GetComponentsInChildren<LanguagePageItem>(false))
      if (row->Language && row->Language->text() == ownName) return row;
    return nullptr;
  }

  engine::test::HeadlessWorld hw;
};

TEST_F(LanguageChoice, ALaunchOpensInTheStoredChoiceElseInChinese) {
  struct Case {
    const char* stored;
    const char* shown;
  } cases[] = {{"", "Chinese"}, {"English", "English"}, {"Chinese", "Chinese"}, {"Klingon", "Chinese"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::test::HeadlessWorld launch;
    if (*c.stored) engine::PlayerPrefs::SetString(PrefKey(), c.stored);
    BuildGameWorld(launch.world());
    launch.Step();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), c.shown);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey(), ""), c.stored) << "a launch never writes the choice";
  }
}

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

  english->Button->onClick.Raise();
  EXPECT_TRUE(english->Ticked());
  EXPECT_FALSE(chinese->Ticked());
  page->Hide();
  hw.Step(30);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
  EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey(), ""), "English") << "kept for the next launch";
  EXPECT_EQ(settings->LanguageText->text(), "English");

  page = OpenPage();
  chinese = Row(*page, "中文");
  ASSERT_NE(chinese, nullptr);
  EXPECT_TRUE(Row(*page, "English")->Ticked());
  chinese->Button->onClick.Raise();
  page->Hide();
  hw.Step(30);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Chinese");
  EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey(), ""), "Chinese");
  EXPECT_EQ(settings->LanguageText->text(), "中文");
}

}  // namespace
}  // namespace pruxa::test
