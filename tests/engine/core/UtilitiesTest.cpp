/*
 * Checks the name tables that ENGINE_ENUM builds for an enum and the ordering rules of OrderedMap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/TypeRegistry.h"

using namespace engine;

namespace {

// Blue follows Green and is 6; Crimson shares 0 with Red. The gap from 1 to 4 and the alias are
// what the tests below probe.
ENGINE_ENUM(Shade, int, Red, Green = 5, Blue, Crimson = Red);

TEST(Enum, NamesParsingAndValues) {
  EXPECT_EQ(EnumName(Shade::Green), "Green");
  EXPECT_EQ(EnumName(Shade::Crimson), "Red");  // an alias reads as the first name
  EXPECT_EQ(EnumName(static_cast<Shade>(42)), "42");
  EXPECT_EQ(EnumParse<Shade>("Blue"), Shade::Blue);
  EXPECT_EQ(EnumParse<Shade>("blue"), std::nullopt);
  EXPECT_EQ(EnumParse<Shade>("blue", true), Shade::Blue);
  EXPECT_EQ(EnumParse<Shade>("Crimson"), Shade::Red);
  // Values come in the order of declaration, and the alias adds a second Red instead of being
  // merged.
  EXPECT_EQ(EnumValues<Shade>(), (std::vector<Shade>{Shade::Red, Shade::Green, Shade::Blue, Shade::Red}));
  EXPECT_TRUE(EnumIsDefined(Shade::Blue));
  EXPECT_FALSE(EnumIsDefined(static_cast<Shade>(7)));
}

// A number need not belong to the enum: 99 passes unless definedOnly is set, while 5 passes either
// way as Green. A list of names, an empty text and a number with trailing letters give no value.
TEST(Enum, NameOrNumberTakesExactNamesAndDecimalsOnly) {
  struct Case {
    const char* text;
    bool definedOnly;
    std::optional<int> expected;
  } cases[] = {
      {"Green", false, 5}, {"6", false, 6}, {"99", false, 99}, {"99", true, std::nullopt}, {"5", true, 5},
      {"Red, Blue", false, std::nullopt}, {"", false, std::nullopt}, {"1x", false, std::nullopt},
      {"-1", false, -1},
  };
  for (const Case& c : cases) {
    auto got = EnumParseNameOrNumber<Shade>(c.text, false, c.definedOnly);
    std::optional<int> asInt = got ? std::optional<int>(static_cast<int>(*got)) : std::nullopt;
    EXPECT_EQ(asInt, c.expected) << c.text;
  }
}

TEST(OrderedMap, KeepsInsertionOrderAndReassignmentKeepsThePlace) {
  OrderedMap<std::string, int> m;
  m["b"] = 1;
  m["a"] = 2;
  m["c"] = 3;
  // Assigning to a key already there changes its value but not its place, so b stays first.
  // Erasing a closes the gap, and d goes to the end.
  m["b"] = 4;
  EXPECT_TRUE(m.Erase("a"));
  EXPECT_FALSE(m.Erase("zz"));
  m["d"] = 5;
  std::vector<std::pair<std::string, int>> seen;
  for (auto& [k, v] : m) seen.emplace_back(k, v);
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"b", 4}, {"c", 3}, {"d", 5}}));
  ASSERT_NE(m.Find("c"), nullptr);
  EXPECT_EQ(*m.Find("c"), 3);
}

}  // namespace
