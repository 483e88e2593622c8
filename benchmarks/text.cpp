// Text work a screen does when it opens or the language changes: rich-text parsing, fixed measuring, term
// lookups and re-applying 500 localized labels.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizationParams.h"
#include "engine/text/Localize.h"
#include "engine/text/LocalizeTarget.h"
#include "engine/text/RichText.h"
#include "engine/text/TextMetrics.h"
#include "engine/text/TextSprites.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

namespace {

// Times text work on two kinds of input. The parsing and measuring benchmarks share this string,
// which mixes sprites, a line break, nested size and colour tags, Chinese and bold text, and they
// register its sprites before the timed loop. The translation benchmarks choose a language first,
// then look up one long term repeatedly or switch the language under 500 labels.
constexpr std::string_view kReward =
    "<sprite=\"new_gem\" index=0>+150 <sprite=\"ticket_icon\" index=0>+2\n<size=50><color=#FFD700>第12关</color></size> <b>PLAY</b>";

// Supplies the two sprite names used in kReward, each with a single default sprite to match
// index=0.
void RegisterSprites() {
  TextSprites::Register("new_gem", {TextSprite{}});
  TextSprites::Register("ticket_icon", {TextSprite{}});
}

void BM_ParseRichText(benchmark::State& state) {
  test::HeadlessWorld hw;
  RegisterSprites();
  for (auto _ : state) benchmark::DoNotOptimize(RichText::Parse(kReward, TextStyle{}));
}
BENCHMARK(BM_ParseRichText);

void BM_MeasureRichText(benchmark::State& state) {
  test::HeadlessWorld hw;
  RegisterSprites();
  for (auto _ : state) benchmark::DoNotOptimize(TextMetrics::Measure(kReward, TextStyle{}));
}
BENCHMARK(BM_MeasureRichText);

// The shipped table, read once; then one lookup per iteration.
void BM_GetTranslation(benchmark::State& state) {
  test::HeadlessWorld hw;
  Localization::SetCurrentLanguage("Chinese");
  for (auto _ : state) benchmark::DoNotOptimize(Localization::GetTranslation("YOU NEED AT LEAST TICKET TO WALK FASHION LEAGUE"));
}
BENCHMARK(BM_GetTranslation);

// A minimal receiver for localized text: it copies the view into its own string and ignores the
// flag, so no real text component adds to the cost.
class BenchLabel : public Component, public LocalizeTarget {
  ENGINE_TYPE(BenchLabel)
  void SetLocalizedText(std::string_view t, bool) override { text = t; }
  std::string text;
};

void BM_LanguageSwitch500Labels(benchmark::State& state) {
  test::HeadlessWorld hw;
  Localization::SetCurrentLanguage("Chinese");
  for (int i = 0; i < 500; ++i) {
    GameObject* go = GameObject::Create("Label");
    go->AddComponent<BenchLabel>();
    go->AddComponent<LocalizationParams>()->SetParameterValue("i", std::to_string(i), false);
    // Even labels use SHOP and odd ones LEVEL, 250 of each.
    go->AddComponent<Localize>()->SetTerm(i % 2 ? "LEVEL" : "SHOP");
  }
  bool english = false;
  for (auto _ : state) {
    // Chinese is current at the start, so the first pass goes to English and each later one really
    // changes the language.
    english = !english;
    Localization::SetCurrentLanguage(english ? "English" : "Chinese");
  }
}
BENCHMARK(BM_LanguageSwitch500Labels);

}  // namespace
