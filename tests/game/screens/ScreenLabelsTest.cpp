// Every screen of the screen table, made from its template in each language: each label fits its rectangle by
// the font's own measures, and every term a label shows (or the code shows on one) has both languages.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/LanguageSource.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/TtfFonts.h"
#include "engine/window/TtfTextMeasurer.h"
#include "engine/text/Culture.h"
#include "game/content/GameScene.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/FashionWeekManager.h"
#include "game/ui/base/UiDataSource.h"
#include "game/ui/base/UiLocator.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

// A path from the screen's root, for the messages.
std::string PathOf(engine::Transform& t, engine::Transform& root) {
  std::string path = t.gameObject()->Name();
  for (engine::Transform* p = t.Parent(); p && p != &root; p = p->Parent()) path = p->gameObject()->Name() + "/" + path;
  return path;
}

TEST(ScreenLabels, EveryLabelFitsAndEveryTermHasBothLanguages) {
  engine::test::HeadlessWorld hw;
  auto fonts = std::make_shared<engine::TtfFonts>();
  // The painter's font when installed (it is wider than the fixed measures), else the fixed measures.
  if (fonts->Usable()) engine::TextMetrics::SetMeasurer(std::make_shared<engine::TtfTextMeasurer>(fonts));
  BuildGameWorld(hw.world());
  hw.Step();
  UiLocator* locator = UiLocator::Instance.Get();
  ASSERT_TRUE(locator && locator->UiDataSourceList);
  engine::LanguageSource* source = engine::Localization::Source();
  ASSERT_NE(source, nullptr);
  const std::regex latinWord("[A-Za-z]{2,}");

  for (const char* language : {"English", "Chinese"}) {
    engine::Localization::SetCurrentLanguage(language, engine::Localization::LanguageCode(language), true);
    for (const UiDataSource& row : locator->UiDataSourceList->DataList) {
      SCOPED_TRACE(std::string(language) + " " + row.TypeName);
      const engine::Template* tpl = row.GetUi();
      ASSERT_NE(tpl, nullptr);
      engine::GameObject* screen = engine::Instantiate(*tpl, locator->SafeArea.Get(), false);
      ASSERT_NE(screen, nullptr);
      engine::Localization::LocalizeAll(true);
      hw.Step();
      for (engine::Text* text : screen->GetComponentsInChildren<engine::Text>(true)) {
        if (text->text().empty()) continue;
        const std::string where = PathOf(*text->transform(), *screen->transform()) + " \"" + text->text() + "\"";
        auto* localize = text->GetComponent<engine::Localize>();
        const std::string term = localize ? localize->Term() : std::string();
        if (!term.empty()) {
          for (const engine::Language& l : source->Languages()) {
            const auto t = source->Translation(term, source->LanguageIndex(l.name));
            EXPECT_TRUE(t && !t->empty()) << where << ": the term \"" << term << "\" has no " << l.name;
          }
        } else if (std::string(language) == "Chinese") {
          EXPECT_FALSE(std::regex_search(text->text(), latinWord)) << where << ": English in the Chinese interface";
        }
        auto* rect = dynamic_cast<engine::RectTransform*>(text->transform());
        ASSERT_NE(rect, nullptr) << where;
        const engine::Vector2 size = rect->Size();
        EXPECT_LE(text->PreferredWidth(), size.x + 0.5f)
            << where << " is " << text->PreferredWidth() << " wide in its " << size.x << " at size " << text->FontSize();
        EXPECT_LE(text->PreferredHeight(), size.y + 0.5f) << where << " is higher than its " << size.y;
      }
      engine::Destroy(*screen);
      hw.Step();
    }
  }
  // The top bar shows a special level's name as a term, in capitals; the lose button says who is lost.
  std::vector<std::string> shownByCode = {"LOSE HER", "LOSE HIM"};
  for (CustomEventManager* events : {static_cast<CustomEventManager*>(ChallengeManager::Instance.Get()),
                                     static_cast<CustomEventManager*>(FashionWeekManager::Instance.Get())}) {
    ASSERT_NE(events, nullptr);
    for (const auto& so : events->EventList.List) shownByCode.push_back(engine::Culture::ToUpperInvariant(so->Name));
  }
  for (const std::string& term : shownByCode)
    for (const engine::Language& l : source->Languages()) {
      const auto t = source->Translation(term, source->LanguageIndex(l.name));
      EXPECT_TRUE(t && !t->empty()) << "\"" << term << "\" has no " << l.name;
    }
  engine::TextMetrics::SetMeasurer(nullptr);
}

}  // namespace
}  // namespace pruxa::test
