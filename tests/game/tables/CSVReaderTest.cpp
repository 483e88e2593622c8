/*
 * Feeds CSV text to the reader and compares the typed cells and source line numbers that come
 * back. A table of small sheets covers the parsing rules, and further tests cover number parsing
 * under another locale, the typed getters with their error messages, and writing a cell and
 * reading it again. Line numbers matter because the error messages quote them.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "game/tables/CSVReader.h"

using namespace pruxa;

namespace {

using Value = CSVReader::Value;
using Cells = std::map<std::string, Value>;

// One sheet and what it should give. The two vectors run in parallel: lines[i] is the line in the
// text, counted from 1 with the header as the first, from which rows[i] was read.
struct Case {
  const char* name;
  std::string text;
  std::vector<int> lines;
  std::vector<Cells> rows;
};

TEST(CSVReaderTest, ReadsSpreadsheetText) {
  const std::vector<Case> cases = {
      {"a comma inside quotes stays in its cell", "h1,h2,h3\na,\"b,c\",d\n", {2},
       {{{"h1", "a"}, {"h2", "b,c"}, {"h3", "d"}}}},
      {"cells are typed: integer, float, text; backslashes go", "i,f,t,b\n007,1.5,gem_100,x\\y\\z\n", {2},
       {{{"i", 7}, {"f", 1.5f}, {"t", "gem_100"}, {"b", "xyz"}}}},
      {"empty cells are empty text", "a,b,c\n1,,3\n", {2}, {{{"a", 1}, {"b", ""}, {"c", 3}}}},
      {"CR LF lines", "a,b\r\n1,2\r\n3,4\r\n", {2, 3}, {{{"a", 1}, {"b", 2}}, {{"a", 3}, {"b", 4}}}},
      {"CR lines and an LF CR pair", "a\r1\n\r2", {2, 3}, {{{"a", 1}}, {{"a", 2}}}},
      {"a byte-order mark keeps the first column's name", "\xEF\xBB\xBFlevel,x\n1,2\n", {2},
       {{{"level", 1}, {"x", 2}}}},
      {"quoted header names lose their quotes", "\"a\",b\n\"1\",\"two\"\n", {2}, {{{"a", 1}, {"b", "two"}}}},
      {"blank lines and lines starting with a comma are skipped, lines still counted", "a,b\n\n1,2\n,5\n3,4\n",
       {3, 5}, {{{"a", 1}, {"b", 2}}, {{"a", 3}, {"b", 4}}}},
      {"a short line lacks the missing keys; extra fields are ignored", "a,b\n1\n2,3,4\n", {2, 3},
       {{{"a", 1}}, {{"a", 2}, {"b", 3}}}},
      {"a later column of the same name wins", "a,a\n1,2\n", {2}, {{{"a", 2}}}},
      {"a header alone gives no rows", "a,b\n", {}, {}},
      {"one line without a break gives no rows", "a,b", {}, {}},
  };
  for (const Case& c : cases) {
    const auto rows = CSVReader::Read(c.text);
    // Stops the test on a wrong row count, because the loop below indexes the expected vectors by
    // the rows that were read.
    ASSERT_EQ(rows.size(), c.rows.size()) << c.name;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].line, c.lines[i]) << c.name;
      EXPECT_EQ(rows[i].values, c.rows[i]) << c.name << ", row " << i;
    }
  }
}

// Sheets are read the same on every machine: a comma-decimal system locale changes nothing.
TEST(CSVReaderTest, NumbersUseInvariantRulesUnderACommaDecimalLocale) {
  const char* old = std::getenv("LANG");
  const std::string saved = old ? old : "";
  setenv("LANG", "de_DE.UTF-8", 1);
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // where the machine has it
  const auto rows = CSVReader::Read("f,i,g\n1.5,007,\"1,5\"\n");
  // The locale and LANG are put back before the first assertion, since a failing ASSERT leaves the
  // function at once and would pass the changed settings on to later tests.
  std::setlocale(LC_ALL, "C");
  if (old) setenv("LANG", saved.c_str(), 1); else unsetenv("LANG");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].values.at("f"), Value(1.5f));
  EXPECT_EQ(rows[0].values.at("i"), Value(7));
  // The comma is dropped, so "1,5" gives 15, and the cell is held as a float, unlike the plain
  // integer 007.
  EXPECT_EQ(rows[0].values.at("g"), Value(15.0f)) << "',' is a group separator, never a decimal point";
}

TEST(CSVReaderTest, TypedReadsNameTheSheetAndLine) {
  const auto rows = CSVReader::Read("id,name\n1,Rose\nx,2\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(*CSVReader::RequireInt(rows[0], "id", "items.csv"), 1);
  EXPECT_EQ(*CSVReader::RequireText(rows[0], "name", "items.csv"), "Rose");
  EXPECT_EQ(CSVReader::RequireInt(rows[1], "id", "items.csv").error().message,
            "items.csv:3: column \"id\" must hold an integer, found \"x\"");
  EXPECT_EQ(CSVReader::RequireText(rows[1], "name", "items.csv").error().message,
            "items.csv:3: column \"name\" must hold text, found the number 2");
  EXPECT_EQ(CSVReader::RequireInt(rows[1], "cost", "items.csv").error().message,
            "items.csv:3: missing column \"cost\"");
  // An optional read of a cell holding "x" gives no value instead of an error, unlike RequireInt
  // on the same cell.
  EXPECT_EQ(CSVReader::OptionalInt(rows[1], "id"), std::nullopt);
}

TEST(CSVReaderTest, WrittenCellsWithCommasReadBack) {
  for (const std::string text : {"Rose, red", "plain", ""}) {
    // Without quoting, "Rose, red" would split at its comma and leave just "Rose" under b. The
    // column comes last, so such a cut would go unnoticed but for the comparison.
    const auto rows = CSVReader::Read("a,b\n1," + CSVReader::Cell(text) + "\n");
    ASSERT_EQ(rows.size(), 1u) << text;
    EXPECT_EQ(rows[0].values.at("b"), Value(text)) << text;
  }
}

}  // namespace
