/*
 * Checks text measuring and line wrapping against widths that need no font. In fixed mode an
 * advance depends only on the character and the size, so expected sizes can be worked out by hand.
 * Layout breaks parsed runs into lines and Measure reports the size of the whole; the tests hold
 * both to the same line count. The last test swaps in another measurer and then goes back to the
 * fixed one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/TextMetrics.h"
#include "engine/text/TextSprites.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

TEST(TextMetrics, FixedWidthsAreStable) {
  HeadlessWorld hw;
  TextSprites::Register("new_gem", {TextSprite{"", 0, "gem", 1.5f, ""}});
  // The table below holds only in fixed mode, so the test stops here if another measurer is
  // active.
  ASSERT_EQ(TextMetrics::CurrentMode(), TextMetrics::Mode::Fixed);
  struct Case {
    const char* text;
    bool rich;
    float width, height;
    int lines;
  };
  const Case cases[] = {
      {"", true, 0, 0, 0},
      {"abc", true, 18, 12, 1},
      {"éñ", true, 12, 12, 1},             // below U+0300: narrow
      {"中文", true, 20, 12, 1},           // others: a full size
      {"a\u0301", true, 16, 12, 1},        // a combining mark counts as a full advance
      {"😀", true, 10, 12, 1},
      {"ab\nc", true, 12, 24, 2},
      {"ab\n", true, 12, 24, 2},
      {"\n", true, 0, 24, 2},
      {"<b>abc</b>", true, 18, 12, 1},      // bold keeps the fixed advance
      {"<b>abc</b>", false, 60, 12, 1},     // tags measured as characters without rich text
      {"a<size=20>b</size>", true, 18, 24, 1},
      {"<size=20>a<br></size>b", true, 12, 36, 2},
      {"<sprite=\"new_gem\" index=0>+1", true, 27, 12, 1},
      {"<sprite=\"missing\" index=0>", true, 0, 0, 0},
      {"LEVEL 12\n第12关", true, 48, 24, 2},
  };
  TextStyle style;
  style.size = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextSize s = TextMetrics::Measure(c.text, style, c.rich);
    EXPECT_FLOAT_EQ(s.width, c.width);
    EXPECT_FLOAT_EQ(s.height, c.height);
    EXPECT_EQ(s.lines, c.lines);
    // A repeated call has to give exactly the same width, hence no float tolerance.
    TextSize again = TextMetrics::Measure(c.text, style, c.rich);
    EXPECT_EQ(again.width, s.width);
  }
}

TEST(TextMetrics, WrappingBreaksAtSpacesAroundUnspacedScriptsAndInsideLongWords) {
  HeadlessWorld hw;
  TextStyle style;
  style.size = 10;  // Latin 6 px, Chinese 10 px, lines 12 px
  struct Case {
    const char* text;
    float wrap;
    std::vector<std::string> lines;
  };
  // A wrap of 0 turns wrapping off. "aa bb" is 5 x 6 = 30, so it fits 30 but not 29, and the
  // spaces at a break are dropped. In "至少需要3张门票" the second line is 10 + 6 + 10 = 26; one more
  // character would make 36. A word longer than the line is cut where it stops fitting.
  const Case cases[] = {
      {"aa bb", 0, {"aa bb"}},
      {"aa bb", 30, {"aa bb"}},  // exactly full
      {"aa bb", 29, {"aa", "bb"}},
      {"aa  bb cc", 30, {"aa", "bb cc"}},
      {"aa  bb cc", 25, {"aa", "bb", "cc"}},
      {"aaaaaaa", 20, {"aaa", "aaa", "a"}},
      {"第12关第12关", 35, {"第12关", "第12关"}},
      {"至少需要3张门票", 30, {"至少需", "要3张", "门票"}},
      {"ab\n\ncd", 6, {"a", "b", "", "c", "d"}},
      {"   x", 12, {"x"}},
      {"<b>aa</b> <size=20>b</size>", 20, {"aa", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = c.text;
    std::vector<TextLine> lines = TextMetrics::Layout(RichText::Parse(text, style), c.wrap);
    std::vector<std::string> got;
    for (const TextLine& line : lines) {
      std::string joined;
      for (const TextRun& run : line.runs) joined += run.text;
      got.push_back(joined);
      if (c.wrap > 0) {
        EXPECT_LE(line.width, c.wrap);
      }
    }
    EXPECT_EQ(got, c.lines);
    // Measure has to wrap in the same way as Layout, or reserved space and drawn lines would
    // disagree.
    EXPECT_EQ(TextMetrics::Measure(text, style, true, c.wrap).lines, static_cast<int>(c.lines.size()));
  }

  // Styles survive a wrap: each line keeps its runs' looks and its own height.
  std::vector<TextLine> lines = TextMetrics::Layout(RichText::Parse("a<b>b c</b><size=20>d</size>", style), 18);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].runs.size(), 2u);
  EXPECT_FALSE(lines[0].runs[0].style.bold);
  EXPECT_TRUE(lines[0].runs[1].style.bold);
  EXPECT_FLOAT_EQ(lines[0].width, 12);
  EXPECT_FLOAT_EQ(lines[0].height, 12);
  ASSERT_EQ(lines[1].runs.size(), 2u);
  EXPECT_EQ(lines[1].runs[0].text, "c");
  EXPECT_TRUE(lines[1].runs[0].style.bold);
  // 6 for c plus 12 for the size-20 d fills the line exactly.
  EXPECT_FLOAT_EQ(lines[1].width, 18);
  EXPECT_FLOAT_EQ(lines[1].height, 24);
}

// As a font backend would: every glyph 7 px, lines 9 px.
class SevenPixels : public TextMeasurer {
 public:
  // Ignores character and style, so its results can't be mistaken for the fixed widths.
  float Advance(char32_t, const TextStyle&) override { return 7; }
  float LineHeight(const TextStyle&) override { return 9; }
};

TEST(TextMetrics, InstalledMeasurerTakesOverUntilReset) {
  HeadlessWorld hw;
  TextStyle style;
  TextMetrics::SetMeasurer(std::make_shared<SevenPixels>());
  EXPECT_EQ(TextMetrics::CurrentMode(), TextMetrics::Mode::Real);
  TextSize s = TextMetrics::Measure("ab\nc", style);
  EXPECT_FLOAT_EQ(s.width, 14);
  EXPECT_FLOAT_EQ(s.height, 18);
  TextMetrics::SetMeasurer(nullptr);
  EXPECT_EQ(TextMetrics::CurrentMode(), TextMetrics::Mode::Fixed);
  // Two narrow characters at the default size 36, or 43.2; the installed measurer would have given
  // 14.
  EXPECT_FLOAT_EQ(TextMetrics::Measure("ab", style).width, 2 * 0.6f * 36);
}

}  // namespace
