/*
 * Checks the helpers that turn numbers, rewards and localisation terms into the text a label
 * shows. The number and reward tests call static functions and need no world. The localisation
 * tests build labels in a headless world, pass them through the helpers and read the text back,
 * often after switching the language. That language is shared state, so their fixture sets it to
 * English before each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizationParams.h"
#include "engine/text/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/base/ReadableNumbers.h"
#include "game/ui/base/RewardCalculator.h"
#include "game/ui/base/ResultTextHelper.h"
#include "game/ui/base/ShadowTextComponent.h"
#include "game/ui/base/TranslationManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;

// The number is a double, so the table can also hold values between two whole numbers.
struct NumberCase {
  double n;
  const char* shown;
};

class FormatNumberTable : public ::testing::TestWithParam<NumberCase> {};

// Digits past the last shown one are cut off, never rounded up: 1999999999 is 1.99B and not 2B.
TEST_P(FormatNumberTable, CutsDownToTheLastShownDigit) {
  EXPECT_EQ(ReadableNumbers::FormatNumber(GetParam().n), GetParam().shown) << GetParam().n;
}

// Rows sit on both sides of each change of form. 99999 is written in full, while 99999.5 is
// already shortened to 99.9K. Shortened numbers have at most three digits, and closing zeros are
// dropped: 1205000 is cut to 1.20 and shown as 1.2M. The large negative row stays in full.
INSTANTIATE_TEST_SUITE_P(
    Ranges, FormatNumberTable,
    ::testing::Values(NumberCase{0, "0"}, NumberCase{150, "150"}, NumberCase{99999, "99999"},
                      NumberCase{-123456, "-123456"}, NumberCase{99999.5, "99.9K"}, NumberCase{100000, "100K"},
                      NumberCase{100999, "100K"}, NumberCase{101000, "101K"}, NumberCase{123456, "123K"},
                      NumberCase{999999, "999K"}, NumberCase{1000000, "1M"}, NumberCase{1234567, "1.23M"},
                      NumberCase{1205000, "1.2M"}, NumberCase{9999999, "9.99M"}, NumberCase{10000000, "10M"},
                      NumberCase{12345678, "12.3M"}, NumberCase{123456789, "123M"},
                      NumberCase{1500000000, "1.5B"}, NumberCase{1999999999, "1.99B"}));

TEST(FormatNumber, EveryNumberOfTheFirstThousandIsOneHundredK) {
  for (int n = 100000; n <= 100999; ++n) ASSERT_EQ(ReadableNumbers::FormatNumber(n), "100K") << n;
}

TEST(RewardCalculator, BundleListsPositiveAmountsInOrder) {
  Bundle bundle;
  // The zero amount stands in the middle, so the expected text also shows that a skipped entry
  // leaves no extra space between its neighbours.
  bundle.resources = {{ResourceTypes::Gem, 150}, {ResourceTypes::Crown, 0}, {ResourceTypes::Ticket, 2}};
  EXPECT_EQ(RewardCalculator::GetBundleContentAsString(bundle),
            "<sprite=\"new_gem\" index=0>+150 <sprite=\"ticket_icon\" index=0>+2");
  // A single amount goes through the same shortening as FormatNumber: 1234567 becomes 1.23M.
  EXPECT_EQ(RewardCalculator::GetResourceText({ResourceTypes::Crown, 1234567}),
            "<sprite=\"crown_icon\" index=0>+1.23M");
  // A kind the calculator has no text for gives an empty string, without the icon or the amount.
  EXPECT_EQ(RewardCalculator::GetResourceText({static_cast<ResourceTypes>(9), 5}), "");
}

class LocalizedTest : public ::testing::Test {
 protected:
  LocalizedTest() { engine::Localization::SetCurrentLanguage("English"); }
  // Each flag leaves out one component, so a test can build a label the helpers cannot fully
  // serve. The object's name, "Label", is part of the error text expected further down.
  engine::Text* MakeText(bool localize = true, bool params = true) {
    engine::GameObject* go = engine::GameObject::CreateUi("Label");
    auto* text = go->AddComponent<engine::Text>();
    if (localize) go->AddComponent<engine::Localize>();
    if (params) go->AddComponent<engine::LocalizationParams>();
    return text;
  }
  engine::test::HeadlessWorld hw;
};

// 1 and 6 are the ends of the range with words of their own; 0 and 7 lie just outside it and get
// the general word.
TEST_F(LocalizedTest, StyleTextByMultiplier) {
  EXPECT_EQ(ResultTextHelper::GetStyleText(1), "BEAUTEOUS!");
  EXPECT_EQ(ResultTextHelper::GetStyleText(6), "QUEEN!");
  EXPECT_EQ(ResultTextHelper::GetStyleText(0), "AWESOME!");
  EXPECT_EQ(ResultTextHelper::GetStyleText(7), "AWESOME!");
  EXPECT_EQ(ResultTextHelper::GetStyleTextShortVersion(4), "DIVA!");
  engine::Localization::SetCurrentLanguage("Chinese");
  EXPECT_EQ(ResultTextHelper::GetStyleText(5), "天后!");
}

TEST_F(LocalizedTest, LevelTermTakesItsParameterInEitherLanguage) {
  engine::Text* text = MakeText();
  auto* params = text->GetComponent<engine::LocalizationParams>();
  // A leftover parameter, there to show that passing true as the last argument removes earlier
  // ones before the new one is stored.
  params->SetParameterValue("old", "x", false);
  LocalizationHelper::SetTextWithParams(*text, "LEVEL", "12", "i", true);
  EXPECT_EQ(text->text(), "LEVEL 12");
  ASSERT_EQ(params->Parameters().size(), 1u) << "cleared first";
  // The label keeps its term and parameter, so a change of language rewrites the text without
  // another call to the helper.
  engine::Localization::SetCurrentLanguage("Chinese");
  EXPECT_EQ(text->text(), "第12关");
  // Without clearing, the value stored under "i" is replaced, so the text shows 13 and not the
  // earlier 12.
  LocalizationHelper::SetTextWithParams(*text, "LEVEL", "13", "i", false);
  EXPECT_EQ(text->text(), "第13关");
}

TEST_F(LocalizedTest, TermMatchingRules) {
  engine::Text* shop = MakeText();
  // SetTerm ignores letter case and stores the term in its own spelling, unlike SetTextWithParams
  // below, which finds no match for "level" and shows it as given.
  LocalizationHelper::SetTerm(*shop, "shop");
  EXPECT_EQ(shop->GetComponent<engine::Localize>()->Term(), "SHOP");
  EXPECT_EQ(shop->text(), "SHOP");
  engine::Text* level = MakeText();
  LocalizationHelper::SetTextWithParams(*level, "level", "3");
  EXPECT_EQ(level->text(), "level") << "parameter terms match exactly";
  engine::Text* unknown = MakeText();
  // Set beforehand to show that SetTerm turns the flag off again, even for a term that has no
  // translation.
  unknown->SetRightToLeft(true);
  LocalizationHelper::SetTerm(*unknown, "PARIS");
  EXPECT_EQ(unknown->text(), "PARIS");
  EXPECT_FALSE(unknown->RightToLeft());
}

TEST_F(LocalizedTest, RightToLeftValueIsReversedAndMissingHolderIsLogged) {
  engine::Text* rtl = MakeText();
  rtl->SetRightToLeft(true);
  // The label is marked right to left, so the value is stored backwards: "123" becomes "321".
  LocalizationHelper::SetTextWithParams(*rtl, "LEVEL", "123");
  EXPECT_EQ(rtl->GetComponent<engine::LocalizationParams>()->Parameters()[0].second, "321");
  engine::Text* bare = MakeText(true, false);
  bare->SetText("before");
  // Without a LocalizationParams component the helper logs an error naming the object and leaves
  // the text as it was.
  LocalizationHelper::SetTextWithParams(*bare, "LEVEL", "1");
  hw.ExpectLog(LogLevel::Error, "Label needs to params manager");
  EXPECT_EQ(bare->text(), "before");
  // The four bytes F0 9F 98 80 are one UTF-8 character and must move as a unit; reversing single
  // bytes would break it. The literals are split because a hex escape would otherwise take in the
  // following letter as another digit.
  EXPECT_EQ(LocalizationHelper::Reverse("a\xF0\x9F\x98\x80" "b"), "b\xF0\x9F\x98\x80" "a");
}

TEST_F(LocalizedTest, ReplaceParamWorksOnTheGivenText) {
  engine::Text* text = MakeText();
  LocalizationHelper::SetParamUsingReplace(*text, "{[i]} and {[i]}", "7");
  EXPECT_EQ(text->text(), "7 and 7");
  // The mirrored placeholder is replaced as well as the normal one.
  LocalizationHelper::SetParamUsingReplace(*text, "x }]i[{", "7");
  EXPECT_EQ(text->text(), "x 7");
  LocalizationHelper::SetParamUsingReplace(*text, "LEVEL", "7");
  EXPECT_EQ(text->text(), "LEVEL") << "not translated";
}

TEST_F(LocalizedTest, LanguageChoiceIsStoredAndApplied) {
  EXPECT_EQ(TranslationManager::GetLanguage(), "English") << "nothing stored, no matching culture";
  engine::Text* text = MakeText();
  LocalizationHelper::SetTerm(*text, "SHOP");
  // One call stores the choice, applies it and updates the label that already holds a term.
  TranslationManager::SetLanguage("Chinese");
  EXPECT_EQ(TranslationManager::GetLanguage(), "Chinese");
  EXPECT_EQ(text->text(), "商店");
}

TEST_F(LocalizedTest, ShadowLayersTakeOneTermOrLiteral) {
  engine::GameObject* root = engine::GameObject::CreateUi("Shadows");
  for (const char* name : {"A", "B"}) {
    engine::GameObject* go = engine::GameObject::CreateUi(name, root->transform());
    go->AddComponent<engine::Text>();
    go->AddComponent<engine::Localize>();
  }
  auto* shadows = root->AddComponent<ShadowTextComponent>();
  // With true both layers show the text in capitals; with false, further down, it is kept as
  // written.
  shadows->SetText("paris", true);
  for (auto* text : root->GetComponentsInChildren<engine::Text>()) EXPECT_EQ(text->text(), "PARIS");
  shadows->SetText("shop", true);
  for (auto* text : root->GetComponentsInChildren<engine::Text>()) EXPECT_EQ(text->text(), "SHOP");
  shadows->SetText("plain", false);
  for (auto* text : root->GetComponentsInChildren<engine::Text>()) EXPECT_EQ(text->text(), "plain");
  // An object without any text below it only gets a warning.
  engine::GameObject::CreateUi("Empty")->AddComponent<ShadowTextComponent>()->SetText("x", false);
  hw.ExpectLog(LogLevel::Warning, "TextComponent cannot be found.");
}

}  // namespace
}  // namespace pruxa::test
