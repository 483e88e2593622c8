/*
 * Runs the localization system end to end: a language source supplies terms, the static
 * Localization picks the language and looks them up, and Localize components write the result to a
 * label after LocalizationParams has filled its markers. One group of tests builds its table in
 * code and hands it over with SetSource; the other lets Localization load a JSON file on first
 * use. The current language, the table and the log are shared state, so the tests set the language
 * before they look at text, and count log lines to prove that a problem is reported once.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/LanguageSource.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizationParams.h"
#include "engine/text/Localize.h"
#include "engine/text/LocalizeTarget.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using engine::test::HeadlessWorld;
using engine::test::TempFolder;
namespace fs = std::filesystem;

namespace {

// Stands in for the UI text: counts what the Localize writes.
class FakeLabel : public Component, public LocalizeTarget {
  ENGINE_TYPE(FakeLabel)
  void SetLocalizedText(std::string_view t, bool rtl) override {
    text = t;
    rightToLeft = rtl;
    ++writes;
  }
  // A start value that no term produces, so a label that was never written can be recognised.
  std::string text = "editor text";
  bool rightToLeft = false;
  int writes = 0;
};

// Borrowed pointers to one object and its components; they must not be used once that object is
// destroyed. `params` is null if Make was told to leave it out.
struct Label {
  GameObject* go;
  FakeLabel* text;
  Localize* localize;
  LocalizationParams* params;
};

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order of these calls matters: the translations of a term are matched to languages by
    // position, so the lists below read English, Chinese, Hebrew. A shorter list leaves the
    // remaining languages untranslated.
    source_->AddLanguage({"English", "en"});
    source_->AddLanguage({"Chinese", "zh-CN"});
    // The flags make this language disabled and right-to-left.
    source_->AddLanguage({"Hebrew", "he", false, true});
    source_->SetFallbackLanguage("English");
    source_->SetTerm("LEVEL", {"LEVEL {[i]}", "第{[i]}关", "LEVEL {[i]}"});
    // One marker appears twice and the Chinese text swaps the order, so filling has to go by name
    // and must replace each occurrence.
    source_->SetTerm("PAIR", {"LEVEL {[i]} {[i]} {[j]}", "{[j]}：第{[i]}关"});
    source_->SetTerm("SHOP", {"SHOP", "商店", "SHOP"});
    source_->SetTerm("NEW", {"NEW"});  // English only
    source_->SetTerm("YOU", {"", ""});  // known, untranslated
    // Only a raw pointer is handed over; the fixture keeps ownership of the table.
    Localization::SetSource(source_.get());
  }

  // The label and the parameters are added before Localize, because SetTerm translates and writes
  // at once. With an empty term nothing is written yet, which lets a test set parameters first.
  Label Make(const std::string& term, bool withParams = true) {
    GameObject* go = GameObject::Create("Label");
    auto* text = go->AddComponent<FakeLabel>();
    LocalizationParams* params = withParams ? go->AddComponent<LocalizationParams>() : nullptr;
    auto* localize = go->AddComponent<Localize>();
    if (!term.empty()) localize->SetTerm(term);
    return {go, text, localize, params};
  }

  HeadlessWorld hw_;
  std::unique_ptr<LanguageSource> source_ = DataAsset::CreateInstance<LanguageSource>();
};

TEST_F(LocalizationTest, LanguageChangesApplyOnceAndReachInactiveTextsOnEnable) {
  int changed = 0;
  Localization::LanguageChanged.Add([&] { ++changed; });
  Localization::SetCurrentLanguage("Chinese");
  EXPECT_EQ(Localization::CurrentLanguageCode(), "zh-CN");
  EXPECT_EQ(changed, 1);

  Label shown = Make("SHOP");
  Label hidden = Make("SHOP");
  EXPECT_EQ(shown.text->text, "商店");
  hidden.go->SetActive(false);
  // Later checks count from here, so they do not depend on how many writes the setup took.
  const int writes = shown.text->writes;

  Localization::SetCurrentLanguage("Chinese");  // the current one: nothing re-applied
  EXPECT_EQ(shown.text->writes, writes);
  EXPECT_EQ(changed, 1);

  Localization::SetCurrentLanguage("English");
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(shown.text->writes, writes + 1);
  EXPECT_EQ(shown.text->text, "SHOP");
  EXPECT_EQ(hidden.text->text, "商店");  // inactive: left until enabled
  hidden.go->SetActive(true);
  EXPECT_EQ(hidden.text->text, "SHOP");
  hidden.go->SetActive(false);
  hidden.go->SetActive(true);  // same language since: no second write
  // One write came from creating the label in Chinese and one from enabling it again in English.
  EXPECT_EQ(hidden.text->writes, 2);

  Localization::SetCurrentLanguage("English", {}, true);  // forced: applied again
  EXPECT_EQ(changed, 3);
  EXPECT_EQ(shown.text->writes, writes + 2);

  // An unknown language is only warned about: the current language stays and no change event is
  // raised.
  Localization::SetCurrentLanguage("Klingon");
  hw_.ExpectLog(LogLevel::Warning, "Klingon");
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(changed, 3);

  Localization::SetCurrentLanguage("Chinese", "zh-TW");  // a given code wins over the table's
  EXPECT_EQ(Localization::CurrentLanguageCode(), "zh-TW");
}

TEST_F(LocalizationTest, ParametersFillMarkersInBothLanguages) {
  struct Case {
    const char* language;
    const char* term;
    std::vector<std::pair<const char*, const char*>> params;
    const char* expected;
  };
  const Case cases[] = {
      {"English", "LEVEL", {{"i", "12"}}, "LEVEL 12"},
      {"Chinese", "LEVEL", {{"i", "12"}}, "第12关"},
      {"English", "PAIR", {{"i", "12"}}, "LEVEL 12 12 {[j]}"},  // unknown markers stay
      {"Chinese", "PAIR", {{"j", "巴黎"}, {"i", "3"}}, "巴黎：第3关"},
      {"English", "LEVEL", {}, "LEVEL {[i]}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.term);
    Localization::SetCurrentLanguage(c.language);
    Label l = Make("");
    // The last argument holds back the update, so the first text written is the one from SetTerm
    // below, with every parameter in place.
    for (auto [name, value] : c.params) l.params->SetParameterValue(name, value, false);
    l.localize->SetTerm(c.term);
    EXPECT_EQ(l.text->text, c.expected);
  }

  // A value set later replaces in place and re-applies; without `localize` the text waits.
  Localization::SetCurrentLanguage("English");
  Label l = Make("LEVEL");
  l.params->SetParameterValue("i", "1");
  EXPECT_EQ(l.text->text, "LEVEL 1");
  l.params->SetParameterValue("i", "2");
  EXPECT_EQ(l.text->text, "LEVEL 2");
  // Setting "i" again replaced its entry and did not add a second one.
  EXPECT_EQ(l.params->Parameters().size(), 1u);
  l.params->SetParameterValue("i", "3", false);
  EXPECT_EQ(l.text->text, "LEVEL 2");
  l.params->ClearParameters();
  // The language has not changed since the last write, so the update must be forced for the
  // cleared parameters to show. The marker then comes back as written in the term.
  l.localize->OnLocalize(true);
  EXPECT_EQ(l.text->text, "LEVEL {[i]}");
}

TEST_F(LocalizationTest, LookupsAreExactAndTellUnknownFromUntranslated) {
  Localization::SetCurrentLanguage("Chinese");
  EXPECT_EQ(Localization::GetTranslation("SHOP"), "商店");
  EXPECT_EQ(Localization::GetTranslation("shop"), std::nullopt);  // case-sensitive
  EXPECT_EQ(Localization::GetTranslation("NOPE"), std::nullopt);
  // An empty string means that the key exists but has no text in the current language; nullopt
  // means that there is no such key. Callers that treat both alike lose this difference.
  EXPECT_EQ(Localization::GetTranslation("YOU"), "");
  EXPECT_EQ(Localization::GetTranslation("NEW"), "");  // no fallback at this level
  EXPECT_TRUE(Localization::HasTerm("LEVEL"));
  EXPECT_FALSE(Localization::HasTerm("level"));
  // Terms keep the order in which they were added.
  EXPECT_EQ(Localization::Terms(), (std::vector<std::string>{"LEVEL", "PAIR", "SHOP", "NEW", "YOU"}));
  // Disabled languages are left out unless the argument is false, so Hebrew is missing from this
  // list and present in the next.
  EXPECT_EQ(Localization::LanguageNames(), (std::vector<std::string>{"English", "Chinese"}));
  EXPECT_EQ(Localization::LanguageNames(false), (std::vector<std::string>{"English", "Chinese", "Hebrew"}));
  EXPECT_EQ(Localization::LanguageCode("Hebrew"), "he");
  EXPECT_EQ(Localization::LanguageCode("Klingon"), "");
}

TEST_F(LocalizationTest, FallbackLanguageStandsInForAMissingTranslation) {
  Localization::SetCurrentLanguage("Chinese");
  Label l = Make("NEW");
  // The English text happens to equal the key, so this line alone cannot tell the fallback from a
  // missing translation. The absence of warnings below does.
  EXPECT_EQ(l.text->text, "NEW");
  EXPECT_EQ(Localization::Translate("NEW"), "NEW");
  EXPECT_EQ(Localization::Translate("SHOP"), "商店");
  EXPECT_EQ(hw_.log().Warnings(), 0);

  // With no fallback left, the same term ends up at its key.
  source_->SetFallbackLanguage("");
  Label none = Make("NEW");
  EXPECT_EQ(none.text->text, "NEW");  // no translation anywhere: the key shows
}

TEST_F(LocalizationTest, MissingTermShowsItsKeyAndWarnsOnce) {
  Localization::SetCurrentLanguage("English");
  EXPECT_EQ(Localization::Translate("AD IS NOT READY!"), "AD IS NOT READY!");
  EXPECT_EQ(Localization::Translate("AD IS NOT READY!"), "AD IS NOT READY!");
  EXPECT_EQ(Localization::Translate("YOU"), "YOU");  // untranslated in every language
  // The quotes in the search text tie the match to the whole key. Two lookups have failed by now,
  // but only the first was logged.
  EXPECT_EQ(hw_.log().Count(LogLevel::Warning, "\"AD IS NOT READY!\""), 1);
  EXPECT_EQ(hw_.log().Count(LogLevel::Warning, "\"YOU\""), 1);

  // A Localize with no translation shows the key; two texts, one warning.
  Label a = Make("GONE");
  Label b = Make("GONE");
  EXPECT_EQ(a.text->text, "GONE");
  EXPECT_EQ(b.text->text, "GONE");
  // The switch applies the missing term to both labels again, and still adds no warning.
  Localization::SetCurrentLanguage("Chinese");
  EXPECT_EQ(hw_.log().Count(LogLevel::Warning, "\"GONE\""), 1);
  EXPECT_EQ(hw_.log().Errors(), 0);
}

TEST_F(LocalizationTest, ClearedTermLetsALiteralStand) {
  Localization::SetCurrentLanguage("English");
  Label l = Make("SHOP");
  // Without a term, neither a language change nor a forced LocalizeAll may touch the label, so
  // text written by other code survives. Setting the term again puts it back under translation at
  // once.
  l.localize->ClearTerm();
  l.text->text = "literal";
  Localization::SetCurrentLanguage("Chinese");
  Localization::LocalizeAll(true);
  EXPECT_EQ(l.text->text, "literal");
  l.localize->SetTerm("SHOP");
  EXPECT_EQ(l.text->text, "商店");
}

TEST_F(LocalizationTest, RightToLeftLanguageReversesAfterParameters) {
  // Replaces the LEVEL entry from SetUp, whose third text was not Hebrew.
  source_->SetTerm("LEVEL", {"LEVEL {[i]}", "第{[i]}关", "שלב {[i]}"});
  Localization::SetCurrentLanguage("Hebrew");  // disabled languages can still be chosen
  EXPECT_TRUE(Localization::IsRightToLeft());
  EXPECT_EQ(Localization::GetTranslation("LEVEL", false), "שלב {[i]}");
  // The reversal turns the marker around as well, to "}]i[{", where a search for "{[i]}" finds
  // nothing. Parameters therefore have to be filled in before the text is reversed.
  EXPECT_EQ(Localization::GetTranslation("LEVEL"), "}]i[{ בלש");
  Label l = Make("");
  l.params->SetParameterValue("i", "21", false);  // callers reverse values for right-to-left texts
  l.localize->SetTerm("LEVEL");
  // The marker is filled first, giving the Hebrew word followed by 21, and then the whole line is
  // reversed, so the digits come out as 12. In English nothing is reversed and the same parameter
  // reads 21.
  EXPECT_EQ(l.text->text, "12 בלש");
  EXPECT_TRUE(l.text->rightToLeft);
  Localization::SetCurrentLanguage("English");
  EXPECT_FALSE(l.text->rightToLeft);
  EXPECT_EQ(l.text->text, "LEVEL 21");
}

TEST_F(LocalizationTest, CopiesFollowAndDestroyedTextsDropOut) {
  Localization::SetCurrentLanguage("English");
  Label gone = Make("LEVEL");
  Label kept = Make("LEVEL");
  kept.params->SetParameterValue("i", "4");
  // The copy takes over the term and the parameter value 4, but holds its own parameters: setting
  // 5 on it below leaves the original at 4.
  GameObject* copy = Instantiate(*kept.go);
  // `gone` must not be read after this point. The language change that follows shows that updating
  // the remaining labels works without it.
  hw_.world().Destroy(*gone.go);
  hw_.Step();
  Localization::SetCurrentLanguage("Chinese");
  EXPECT_EQ(kept.text->text, "第4关");
  EXPECT_EQ(copy->GetComponent<FakeLabel>()->text, "第4关");
  copy->GetComponent<LocalizationParams>()->SetParameterValue("i", "5");
  EXPECT_EQ(copy->GetComponent<FakeLabel>()->text, "第5关");
  EXPECT_EQ(kept.text->text, "第4关");
  Localization::SetSource(nullptr);  // the code-made table goes: the next use reads the shipped one
  EXPECT_NE(Localization::Source(), source_.get());
}

// Term tables read from files: the shipped one, and broken ones in a scratch assets folder.
class TermFileTest : public ::testing::Test {
 protected:
  // Puts a table into a fresh folder and makes that the asset root. Because the table is loaded on
  // first use, this has to run before anything asks Localization for a term or a language. A
  // second call replaces the earlier folder.
  void UseScratchFolder(const std::string& termsJson) {
    root_ = scratch_.emplace("pruxa-terms").Path();
    fs::create_directories(root_ / "Localization");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything can read it.
    std::ofstream(root_ / "Localization" / "Terms.json") << termsJson;
    Resources::SetRoot(root_.string());
  }
  HeadlessWorld hw_;
  // Optional because the test of the shipped table needs no scratch folder, and because emplace
  // can replace it for each case of a loop.
  std::optional<TempFolder> scratch_;
  fs::path root_;
};

TEST_F(TermFileTest, ShippedTableTranslatesEveryTermInBothLanguages) {
  // No source was set, so this call is what loads the shipped table.
  Localization::SetCurrentLanguage("Chinese");  // the game starts in Chinese
  ASSERT_EQ(Localization::CurrentLanguage(), "Chinese");
  EXPECT_EQ(Localization::CurrentLanguageCode(), "zh-CN");
  EXPECT_EQ(Localization::LanguageCode("English"), "en");
  ASSERT_NE(Localization::Source(), nullptr);
  for (const char* term : {"AD IS NOT READY!", "LEVEL", "SHOP", "GET", "UNLOCKED", "ITEM UNLOCKED", "UNLOCK PERMANENTLY",
                           "PLAY", "BEAUTEOUS", "FABULOUS", "GORGEOUS", "MAGNIFICENT", "DIVA", "QUEEN", "AWESOME",
                           "YOU NEED AT LEAST TICKET TO WALK FASHION LEAGUE"})
    EXPECT_TRUE(Localization::HasTerm(term)) << term;
  for (const std::string& term : Localization::Terms())
    for (const char* language : {"English", "Chinese"}) {
      Localization::SetCurrentLanguage(language);
      // value_or folds an unknown key and an empty translation into the same failure.
      EXPECT_NE(Localization::GetTranslation(term).value_or(""), "") << term << " in " << language;
    }
  Localization::SetCurrentLanguage("Chinese");
  {
    GameObject* go = GameObject::Create("Level");
    auto* text = go->AddComponent<FakeLabel>();
    // The parameter is stored without an update, since no Localize exists on the object yet.
    go->AddComponent<LocalizationParams>()->SetParameterValue("i", "7", false);
    go->AddComponent<Localize>()->SetTerm("LEVEL");
    EXPECT_EQ(text->text, "第7关");
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(text->text, "LEVEL 7");
  }
  // A missing key or translation would have logged a warning, so this also covers the lookups
  // above.
  EXPECT_EQ(hw_.log().Errors() + hw_.log().Warnings(), 0) << hw_.log().Dump();
}

TEST_F(TermFileTest, MalformedTableNamesItsFileAndNothingTranslates) {
  // A valid language list shared by the later cases, so that each of them has only the one fault
  // it is about.
  const char* languages = R"("languages": [{"name": "English", "code": "en"}])";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"languages\": [", "Malformed JSON"},
      {"[]", "not a JSON object"},
      {R"({"languages": [], "terms": []})", "\"languages\""},
      {R"({"languages": [{"code": "en"}], "terms": []})", "languages[0] has no \"name\""},
      {R"({"languages": [{"name": "A"}, {"name": "A"}], "terms": []})", "repeats the language \"A\""},
      {R"({"languages": [{"name": "A", "enabled": "yes"}], "terms": []})", "languages[0].enabled"},
      {std::string("{") + languages + R"(, "fallback": "Chinese", "terms": []})", "\"fallback\" names no language"},
      {std::string("{") + languages + "}", "\"terms\" must be a list"},
      {std::string("{") + languages + R"(, "terms": [{"term": "A", "translations": ["a"]}, {"term": "A", "translations": []}]})",
       "terms[1] repeats the term \"A\""},
      {std::string("{") + languages + R"(, "terms": [{"term": "A", "translations": ["a", "b"]}]})", "more translations"},
      {std::string("{") + languages + R"(, "terms": [{"term": "A", "translations": [3]}]})", "translation 0 is not text"},
      {std::string("{") + languages + R"(, "terms": [{"translations": []}]})", "terms[0] has no \"term\""},
  };
  for (const auto& [json, reason] : cases) {
    SCOPED_TRACE(json);
    // Drops what the previous case left behind; otherwise Localization could keep that result and
    // not read the new file. The log is cleared too, so that the count at the end covers this case
    // alone.
    Statics::ResetAll();
    hw_.log().Clear();
    UseScratchFolder(json);
    const std::string file = (root_ / "Localization" / "Terms.json").string();
    EXPECT_EQ(Localization::Source(), nullptr);
    EXPECT_EQ(Localization::GetTranslation("A"), std::nullopt);
    // Without a table, Translate still returns the key, so the interface shows something readable.
    // No language can be chosen either, and the current name stays empty.
    EXPECT_EQ(Localization::Translate("A"), "A");
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(Localization::CurrentLanguage(), "");
    EXPECT_TRUE(hw_.log().Has(LogLevel::Error, file)) << hw_.log().Dump();
    EXPECT_TRUE(hw_.log().Has(LogLevel::Error, reason)) << hw_.log().Dump();
    // Several calls above needed the table, yet the count stays at two: a failed load is not
    // reported again on each use.
    EXPECT_EQ(hw_.log().Count(LogLevel::Error, file), 2) << hw_.log().Dump();  // the reader's line and ours, once
  }
}

TEST_F(TermFileTest, AbsentTableNamesTheFileItLookedFor) {
  UseScratchFolder("{}");
  // Only the file is removed, so the folder exists and the missing table is the sole cause of the
  // error.
  fs::remove(root_ / "Localization" / "Terms.json");
  EXPECT_EQ(Localization::Source(), nullptr);
  EXPECT_TRUE(Localization::LanguageNames().empty());
  hw_.ExpectLog(LogLevel::Error, (root_ / "Localization" / "Terms.json").string());
}

TEST_F(TermFileTest, UntranslatedEntriesReadAsEmpty) {
  // Covers both ways to leave a Chinese text out: an explicit null for A and a list that is too
  // short for B. Neither is an error, and both read as known but untranslated. English has no code
  // here, which is allowed and reads as an empty string.
  UseScratchFolder(R"({"languages": [{"name": "English"}, {"name": "Chinese", "code": "zh-CN"}],
                       "terms": [{"term": "A", "translations": ["a", null]}, {"term": "B", "translations": ["b"]}]})");
  Localization::SetCurrentLanguage("Chinese");
  EXPECT_EQ(Localization::GetTranslation("A"), "");
  EXPECT_EQ(Localization::GetTranslation("B"), "");
  EXPECT_EQ(Localization::LanguageCode("English"), "");
  EXPECT_EQ(hw_.log().Errors(), 0);
}

}  // namespace
