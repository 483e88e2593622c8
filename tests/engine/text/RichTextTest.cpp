/*
 * Checks how markup turns into a flat list of text, line-break and sprite runs, each with its own
 * style. The tests share one path: the fixture registers two sprite assets, the text is parsed
 * against a default style, and Describe flattens the runs into one string to compare. Sprite tags
 * are looked up while parsing, so assets, the default asset and the resource root have to be set
 * before the parse. The headless world's log shows which inputs warn and which stay silent.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/text/Culture.h"
#include "engine/text/RichText.h"
#include "engine/text/TextSprites.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using engine::test::HeadlessWorld;
using engine::test::TempFolder;
namespace fs = std::filesystem;

namespace {

// One line per run: "text"@size with b/i flags and #rrggbbaa when not white; {asset:index}; "|" for a break.
std::string Describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& r : runs) {
    // The separator goes before a run, not after it, so the string has no trailing space and an
    // empty list gives "".
    if (!out.empty()) out += ' ';
    if (r.kind == TextRunKind::LineBreak) {
      out += '|';
      continue;
    }
    if (r.kind == TextRunKind::Sprite) out += "{" + r.sprite.asset + ":" + std::to_string(r.sprite.index) + "}";
    else out += "\"" + r.text + "\"";
    // Every text or sprite run shows its size; the default style's 36 therefore appears as @36
    // throughout the expectations.
    out += "@" + Culture::ToString(r.style.size);
    if (r.style.bold) out += "b";
    if (r.style.italic) out += "i";
    if (r.style.color != Color::White()) {
      // Ten characters are needed at most: '#', eight hex digits and the terminator.
      char hex[16];
      Color32 c(r.style.color);
      std::snprintf(hex, sizeof hex, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
      out += hex;
    }
  }
  return out;
}

class RichTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A sprite's place in the list is its index: "gem" is 0 and "gem_big" is 1. No default asset
    // is set here, because one test relies on there being none.
    TextSprites::Register("new_gem", {TextSprite{"", 0, "gem", 1.5f, ""}, TextSprite{"", 0, "gem_big", 1.0f, ""}});
    TextSprites::Register("ticket_icon", {TextSprite{"", 0, "ticket", 2.0f, ""}});
  }
  std::string Parse(std::string_view text) { return Describe(RichText::Parse(text, TextStyle{})); }
  // As a member it is built before SetUp runs and lives until the test ends, so warnings raised
  // anywhere in a test body are still in its log.
  HeadlessWorld hw_;
};

TEST_F(RichTextTest, TagsBecomeStyledRuns) {
  // Opened styles stack by kind: closing blue brings back red, and closing b leaves i open even
  // when the two overlap. A percentage scales the default size, so 50% of 36 gives 18. A tag pair
  // with nothing inside leaves no run.
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "\"plain\"@36"},
      {"", ""},
      {"a<b>b</b>c", "\"a\"@36 \"b\"@36b \"c\"@36"},
      {"<b><i>x</b>y</i>", "\"x\"@36bi \"y\"@36i"},
      {"<color=#FF0000>r<color=blue>b</color>r</color>w", "\"r\"@36#ff0000ff \"b\"@36#0000ffff \"r\"@36#ff0000ff \"w\"@36"},
      {"<color=#00FF0080>half", "\"half\"@36#00ff0080"},
      {"<size=50>x</size><size=50%>y</size>z", "\"x\"@50 \"y\"@18 \"z\"@36"},
      {"<size=20><size=10>a</size>b</size>", "\"a\"@10 \"b\"@20"},
      {"a<br>b\nc", "\"a\"@36 | \"b\"@36 | \"c\"@36"},
      {"<b></b>x", "\"x\"@36"},
      // The challenge play label's parameter: a line break, then a smaller cost.
      {"PLAY\n<size=50>9</size>", "\"PLAY\"@36 | \"9\"@50"},
  };
  for (auto [in, expected] : cases) EXPECT_EQ(Parse(in), expected) << in;
}

TEST_F(RichTextTest, UnknownOrBrokenTagsShowLiterally) {
  // A tag that can't be read in full stays in the text and joins its neighbours, so the whole
  // input comes back as one run. Numbers are strict: a negative size, a decimal comma or an
  // extreme percentage makes the tag literal.
  const std::pair<const char*, const char*> cases[] = {
      {"<u>x</u>", "\"<u>x</u>\"@36"},
      {"<color=#GG0000>x", "\"<color=#GG0000>x\"@36"},
      {"<size=abc>x", "\"<size=abc>x\"@36"},
      {"<size=-5>x", "\"<size=-5>x\"@36"},
      {"<size=1,5>x", "\"<size=1,5>x\"@36"},
      {"<size=300000000000000000000000000000000000000%>x", "\"<size=300000000000000000000000000000000000000%>x\"@36"},
      {"a < b <b>c", "\"a < b \"@36 \"c\"@36b"},
      {"<b", "\"<b\"@36"},
      {"x</b></color></size>y", "\"xy\"@36"},  // closers with nothing open are dropped
      {"<sprite>", "\"<sprite>\"@36"},
      {"<sprite index=x>", "\"<sprite index=x>\"@36"},
      {"<sprite=\"new_gem\" colour=1>", "\"<sprite=\"new_gem\" colour=1>\"@36"},
      {"<sprites=1>", "\"<sprites=1>\"@36"},
  };
  for (auto [in, expected] : cases) EXPECT_EQ(Parse(in), expected) << in;
  // Malformed tags are silent, unlike well-formed tags that name a sprite nobody registered.
  EXPECT_EQ(hw_.log().Warnings(), 0);
}

TEST_F(RichTextTest, SpriteTagsResolveThroughTheRegistry) {
  // Gives tags without an asset, such as <sprite=1> and <sprite index=0>, something to resolve
  // against. The lookup by name is wider: "ticket" is found in ticket_icon although new_gem is the
  // default.
  TextSprites::SetDefaultAsset("new_gem");
  const std::pair<const char*, const char*> cases[] = {
      {"<sprite=\"new_gem\" index=1>", "{new_gem:1}@36"},
      {"<sprite=\"ticket_icon\">", "{ticket_icon:0}@36"},
      {"<sprite=1>", "{new_gem:1}@36"},
      {"<sprite index=0>", "{new_gem:0}@36"},
      {"<sprite name=\"ticket\">", "{ticket_icon:0}@36"},
      {"<size=20><sprite name=\"gem\"></size>", "{new_gem:0}@20"},
      // The reward text of a bundle of 150 gems and 2 tickets.
      {"<sprite=\"new_gem\" index=0>+150 <sprite=\"ticket_icon\" index=0>+2",
       "{new_gem:0}@36 \"+150 \"@36 {ticket_icon:0}@36 \"+2\"@36"},
  };
  for (auto [in, expected] : cases) EXPECT_EQ(Parse(in), expected) << in;
  // Describe prints neither aspect nor name, so these two are read from the run itself.
  std::vector<TextRun> runs = RichText::Parse("<sprite=\"ticket_icon\" index=0>", TextStyle{});
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_FLOAT_EQ(runs[0].sprite.aspect, 2.0f);
  EXPECT_EQ(runs[0].sprite.name, "ticket");
  EXPECT_EQ(hw_.log().Warnings(), 0);
}

TEST_F(RichTextTest, UnknownSpriteDrawsNothingAndWarnsOnce) {
  // The unresolved tags vanish without splitting the text, so a and b end up in one run.
  EXPECT_EQ(Parse("a<sprite=\"crown_icon\" index=0>b<sprite=\"crown_icon\" index=0>"), "\"ab\"@36");
  EXPECT_EQ(Parse("<sprite=\"new_gem\" index=7>"), "");
  EXPECT_EQ(Parse("<sprite=3>"), "");  // no default asset
  EXPECT_EQ(Parse("<sprite name=\"nothing\">"), "");
  // The index doesn't fit a 32-bit integer, so the tag counts as malformed: it is shown literally
  // and adds no warning.
  EXPECT_EQ(Parse("<sprite=\"new_gem\" index=99999999999>"), "\"<sprite=\"new_gem\" index=99999999999>\"@36");
  EXPECT_EQ(hw_.log().Count(LogLevel::Warning, "crown_icon"), 1);
  // One each for crown_icon, index 7, the missing default asset and the name "nothing". The second
  // crown_icon tag adds none.
  EXPECT_EQ(hw_.log().Warnings(), 4);
}

TEST_F(RichTextTest, PlainTextKeepsTagsAndSplitsLines) {
  // An empty line is two breaks in a row with no empty text run between them.
  EXPECT_EQ(Describe(RichText::Plain("<b>a\n\nb", TextStyle{})), "\"<b>a\"@36 | | \"b\"@36");
  EXPECT_EQ(Describe(RichText::Plain("", TextStyle{})), "");
}

// A PNG's first chunk holds its size; that is all the sprite lookup reads.
std::string PngHeader(uint32_t w, uint32_t h) {
  // The first escape ends at P, which is no hex digit, so it stays a single byte.
  std::string png = "\x89PNG\r\n\x1a\n";
  auto be = [&](uint32_t v) {
    // Highest byte first, as PNG stores numbers: 64 becomes 00 00 00 40. The shift has to be
    // signed, or the loop would never end.
    for (int s = 24; s >= 0; s -= 8) png += static_cast<char>((v >> s) & 0xff);
  };
  // The length of the chunk's data: width 4, height 4 and five more bytes, without the type name.
  be(13);
  png += "IHDR";
  be(w);
  be(h);
  // The explicit length keeps the three zero bytes; a plain C string would stop after two.
  png += std::string("\x08\x06\x00\x00\x00", 5);
  be(0);  // CRC, not checked
  return png;
}

TEST_F(RichTextTest, SpriteAssetsAreFoundAsImageFiles) {
  TempFolder folder("pruxa-sprites");
  const fs::path root = folder.Path();
  // Opening an output stream doesn't create missing folders, so the folder comes first.
  fs::create_directories(root / "TextSprites");
  // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
  // lookup reads them.
  std::ofstream(root / "TextSprites" / "trophy.png", std::ios::binary) << PngHeader(64, 32);
  std::ofstream(root / "TextSprites" / "broken.png", std::ios::binary) << "not an image";
  Resources::SetRoot(root.string());
  std::optional<TextSprite> trophy = TextSprites::Get("trophy", 0);
  ASSERT_TRUE(trophy);
  // Width over height: 64 / 32.
  EXPECT_FLOAT_EQ(trophy->aspect, 2.0f);
  EXPECT_EQ(trophy->texture, (root / "TextSprites" / "trophy.png").string());
  // A single image file offers index 0 and nothing beyond it.
  EXPECT_FALSE(TextSprites::Get("trophy", 1));
  // The file exists, but its content isn't a PNG, so the lookup yields nothing.
  EXPECT_FALSE(TextSprites::Get("broken", 0));
  EXPECT_EQ(Parse("<sprite=\"trophy\" index=0>"), "{trophy:0}@36");
}

}  // namespace
