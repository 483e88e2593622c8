/*
 * Pins down the string helpers and the UTF-8 decoder with fixed inputs and expected outputs,
 * without any engine world. Most of the cases are edges: empty arguments, cut or stray bytes, and
 * characters outside ASCII. Malformed bytes are treated one by one and kept, so text that isn't
 * valid UTF-8 passes through the helpers without losing data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Str.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

using Pieces = std::vector<std::string>;

// N separators give N + 1 pieces, empty ones included, which is why Join can rebuild "x;;y;"
// exactly. An empty separator splits nothing.
TEST(Str, SplitKeepsEmptyPieces) {
  EXPECT_EQ(Str::Split("a;;b", ';'), (Pieces{"a", "", "b"}));
  EXPECT_EQ(Str::Split("", ';'), (Pieces{""}));
  EXPECT_EQ(Str::Split(";", ';'), (Pieces{"", ""}));
  EXPECT_EQ(Str::Split("40;60;80", ';'), (Pieces{"40", "60", "80"}));
  EXPECT_EQ(Str::Split("a, b, ,c", ", "), (Pieces{"a", "b", ",c"}));
  EXPECT_EQ(Str::Split("abc", ""), (Pieces{"abc"}));
  EXPECT_EQ(Str::Join(";", Str::Split("x;;y;", ';')), "x;;y;");
  EXPECT_EQ(Str::Join(", ", std::vector<const char*>{}), "");
}

TEST(Str, TrimUsesUnicodeWhiteSpace) {
  EXPECT_EQ(Str::Trim(" \t\n a b \r\n"), "a b");
  EXPECT_EQ(Str::Trim("\u00a0\u3000名前\u2003\u2029"), "名前");
  EXPECT_EQ(Str::TrimStart("  x  "), "x  ");
  EXPECT_EQ(Str::TrimEnd("  x  "), "  x");
  EXPECT_EQ(Str::Trim("\u200bx"), "\u200bx");  // zero-width space is not white space
  // U+3000 is e3 80 80; with its last byte missing it no longer counts as white space.
  EXPECT_EQ(Str::Trim("x\xe3\x80"), "x\xe3\x80");  // a cut sequence is kept
  // U+00A0 is encoded as c2 a0, so a lone a0 isn't that space, and it also shields the blank
  // behind it.
  EXPECT_EQ(Str::Trim("\xa0 x"), "\xa0 x");  // a stray continuation byte is not white
  EXPECT_TRUE(Str::IsNullOrWhiteSpace(""));
  EXPECT_TRUE(Str::IsNullOrWhiteSpace(" \u3000\t"));
  EXPECT_FALSE(Str::IsNullOrWhiteSpace(" . "));
}

TEST(Str, ReplaceAndMatching) {
  EXPECT_EQ(Str::Replace("LEVEL {[i]} {[i]}", "{[i]}", "12"), "LEVEL 12 12");
  // The scan goes left to right and moves past each match: the first two letters become b and the
  // last a is left over.
  EXPECT_EQ(Str::Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Str::Replace("abc", "", "x"), "abc");
  EXPECT_EQ(Str::Replace("a.b.c", ".", ""), "abc");
  EXPECT_TRUE(Str::Contains("remote_key_v2", "key"));
  EXPECT_TRUE(Str::StartsWith("x_v1.2", "x_v"));
  EXPECT_FALSE(Str::StartsWith("x", "x_v"));
  EXPECT_TRUE(Str::EndsWith("name.json", ".json"));
  EXPECT_EQ(Str::ToUpper("ab_ё"), "AB_Ё");
  EXPECT_EQ(Str::ToLower("AB_Ё"), "ab_ё");
}

TEST(Str, CodePointsAndEscapes) {
  // One unit for é and a surrogate pair for the emoji.
  EXPECT_EQ(Str::Utf16Length("é😀"), 3u);
  EXPECT_EQ(Str::Utf16Length(""), 0u);
  EXPECT_EQ(Str::Utf16Length("abc中文"), 5u);
  EXPECT_EQ(Str::Utf16Length("a\xff\xfe"), 3u);
  EXPECT_EQ(Str::Utf16Length("\xed\xa0\x80"), 3u);  // an encoded surrogate is three stray bytes

  EXPECT_EQ(Str::ReverseCodePoints("abé😀中"), "中😀éba");
  // The expected literal is split because \xff followed directly by a would be read as one longer
  // hex escape.
  EXPECT_EQ(Str::ReverseCodePoints("a\xffz"), "z\xff" "a");
  EXPECT_EQ(Str::ReverseCodePoints(""), "");

  // Escaping works on bytes, so é, stored as c3 a9, gives two escapes.
  EXPECT_EQ(Str::UrlEscape("a b/é"), "a%20b%2F%C3%A9");
  EXPECT_EQ(Str::UrlEscape("AZaz09-._~"), "AZaz09-._~");
  EXPECT_EQ(Str::UrlEscape("k=v&x+y?%"), "k%3Dv%26x%2By%3F%25");
  // The length argument keeps the leading zero byte in the string.
  EXPECT_EQ(Str::UrlEscape(std::string("\0\xff", 2)), "%00%FF");
}

TEST(Utf8, RejectsMalformedSequencesOneByteAtATime) {
  struct Case {
    std::string text;
    bool valid;
    char32_t cp;
    size_t length;
  } cases[] = {
      {"A", true, U'A', 1},
      {"\xc3\xa9", true, U'é', 2},
      {"\xe4\xb8\xad", true, U'中', 3},
      {"\xf0\x9f\x98\x80", true, U'😀', 4},
      {"\xf4\x8f\xbf\xbf", true, 0x10FFFF, 4},
      {"\xc0\xaf", false, 0xC0, 1},          // overlong '/'
      {"\xe0\x80\xaf", false, 0xE0, 1},      // overlong
      {"\xed\xa0\x80", false, 0xED, 1},      // surrogate
      {"\xf4\x90\x80\x80", false, 0xF4, 1},  // past U+10FFFF
      {"\xc3", false, 0xC3, 1},              // cut short
      {"\xc3" "A", false, 0xC3, 1},          // bad continuation
      {"\x80", false, 0x80, 1},
      {"\xff", false, 0xFF, 1},
  };
  for (const Case& c : cases) {
    size_t pos = 0;
    char32_t cp = 0;
    // On failure the decoder reports the raw byte as the code point and moves on by one, so a
    // caller's loop still advances.
    EXPECT_EQ(Utf8::Next(c.text, pos, cp), c.valid) << static_cast<unsigned>(c.cp);
    EXPECT_EQ(cp, c.cp);
    EXPECT_EQ(pos, c.length);
    // Invalid cases can't make the round trip: code point C3 would be written as c3 83, not as the
    // single byte c3.
    if (c.valid) {
      std::string back;
      Utf8::Append(back, cp);
      EXPECT_EQ(back, c.text);
    }
  }
}

}  // namespace
