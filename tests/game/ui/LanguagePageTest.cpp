/*
 * Checks the language page: which row is ticked, and that a choice takes effect when the page is
 * hidden, not when a row is tapped. Two values are watched, the language the texts are in and the
 * one TranslationManager stores. The tests open the page through the locator and tap rows by
 * raising their buttons' events.
 */
#include <gtest/gtest.h>

#include "engine/text/Localization.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/UiContent.h"
#include "game/ui/menu/LanguagePageCanvas.h"
#include "game/ui/base/TranslationManager.h"
#include "game/ui/base/UiLocator.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

class LanguagePageTest : public ::testing::Test {
 protected:
  // The UI content is registered first, since the locator creates pages from it when they are
  // asked for.
  LanguagePageTest() {
    RegisterUiContent();
    BuildUiLocator();
    hw.Step();
  }
  LanguagePageCanvas* Open() {
    auto* page = UiLocator::GetUi<LanguagePageCanvas>();
    page->Show();
    // Gives the list two frames to fill before a test looks for its rows.
    hw.Step(2);
    return page;
  }
  std::vector<LanguagePageItem*> Rows(LanguagePageCanvas* page) {
    return page->LanguagePageController->Scroller->scrollRect()->Content()->gameObject()
        ->GetComponentsInChildren<LanguagePageItem>();
  }
  // Finds a row by the text it displays, so Chinese is looked up as 中文 although its stored name is
  // "Chinese". Gives null when no row shows that text.
  LanguagePageItem* Row(LanguagePageCanvas* page, const std::string& language) {
    for (LanguagePageItem* row : Rows(page))
      if (row->Language->text() == language) return row;
    return nullptr;
  }
  engine::test::HeadlessWorld hw;
};

TEST_F(LanguagePageTest, FreshInstallTicksEnglishAndOnlyTheLastTapIsApplied) {
  engine::Localization::SetCurrentLanguage("English");
  LanguagePageCanvas* page = Open();
  ASSERT_NE(Row(page, "English"), nullptr);
  ASSERT_NE(Row(page, "中文"), nullptr);
  EXPECT_TRUE(Row(page, "English")->Ticked());
  EXPECT_FALSE(Row(page, "中文")->Ticked());
  Row(page, "中文")->Button->onClick.Raise();
  Row(page, "English")->Button->onClick.Raise();
  Row(page, "中文")->Button->onClick.Raise();
  int ticked = 0;
  // Ticked() adds 1 or 0, so a tick left behind by an earlier tap would make the sum 2.
  for (LanguagePageItem* row : Rows(page)) ticked += row->Ticked();
  EXPECT_EQ(ticked, 1);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "English") << "nothing applied before closing";
  page->Hide();
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Chinese");
  EXPECT_EQ(TranslationManager::GetLanguage(), "Chinese");
}

TEST_F(LanguagePageTest, ClosingWithoutATapChangesNothing) {
  engine::Localization::SetCurrentLanguage("English");
  LanguagePageCanvas* page = Open();
  // Hiding applies a pending choice, and here there is none to apply.
  page->Hide();
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
  EXPECT_EQ(TranslationManager::GetLanguage(), "English") << "nothing stored";
}

// The texts in Chinese over a stored English (a start before the choice persisted): the page ticks what is
// shown, and picking the stored English brings English back.
TEST_F(LanguagePageTest, StoredChoiceCanBeRestoredAfterTheStartUpSwitch) {
  // The two setters are used separately to make the stored and the shown language differ.
  TranslationManager::SetLanguage("English");
  engine::Localization::SetCurrentLanguage("Chinese");
  LanguagePageCanvas* page = Open();
  EXPECT_TRUE(Row(page, "中文")->Ticked()) << "the language the texts are in";
  EXPECT_FALSE(Row(page, "English")->Ticked());
  // The pick equals the stored language, so comparing it with the stored value alone would wrongly
  // find nothing to do.
  Row(page, "English")->Button->onClick.Raise();
  page->Hide();
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
}

}  // namespace
}  // namespace pruxa::test
