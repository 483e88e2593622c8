/*
 * Turns records bound with the ENGINE_JSON macros into text and back, and checks the rules on both
 * sides: field order and number format when writing, defaults, ranges and refusals when reading.
 * The small records cover inheritance, renamed keys, a custom adapter and a type that contains
 * itself. Tests pass them through ToJson, FromJson and FromJsonOverwrite. The records have no
 * equality operator, so a read result is often checked by writing it again and comparing text. The
 * fixture's world keeps the log, which lets a test demand an error or rule one out.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/JsonUtility.h"
#include "tests/support/HeadlessWorld.h"

namespace engine {
namespace {

// Only 0 and 1 have names, but the tests also store 99, -5 and -7: an enum travels as its number,
// and unknown values are kept.
enum class Kind { A, B };

struct Base {
  int baseField = 1;
};
ENGINE_JSON(Base, baseField)

struct Derived : Base {
  Kind e = Kind::A;
  float f = 0;
  int64_t i = 0;
  std::string s = "d";
  std::vector<int> l{5};
  double n = 0;
};
// Written text has the fields of Base first, then these in the order listed here.
ENGINE_JSON_DERIVED(Derived, Base, e, f, i, s, l, n)

// An asset reference: written as its path, "" when none.
struct TestRef {
  std::string path;
};
}  // namespace

// The unnamed namespace is closed around this because a specialisation has to stand in a namespace
// enclosing its primary template. It must also come before the binding of Level, which uses it.
template <>
struct JsonAdapter<TestRef> {
  static nlohmann::ordered_json Write(const TestRef& r) { return r.path; }
  // Anything but a string clears the path, so a 3 gives "" here, whereas a plain field keeps its
  // value when the kind is wrong.
  static void Read(const nlohmann::json& j, TestRef& r) { r.path = j.is_string() ? j.get<std::string>() : ""; }
};

namespace {

// An item holds a list of items, so text can nest bound records to any depth; the hostile text
// test relies on this.
struct Item {
  std::string id = "none";
  int count = 0;
  bool owned = false;
  Vector3 at;
  std::vector<Item> parts;
};
ENGINE_JSON(Item, id, count, owned, at, parts)

struct Level {
  std::vector<Item> items;
  std::vector<std::vector<float>> grid;
  Vector2 v2;
  Vector4 v4;
  Quaternion q;
  Color c{1, 1, 1, 1};
  TestRef ref;
  Kind kind = Kind::B;
  uint64_t big = 0;
};
// Each pair gives a member and its key in the text, so c is read and written as "colour" and items
// as "Items".
ENGINE_JSON_NAMED(Level, (items, "Items"), (grid, "grid"), (v2, "v2"), (v4, "v4"), (q, "q"), (c, "colour"),
                  (ref, "ref"), (kind, "kind"), (big, "big"))

struct Numbers {
  // The defaults avoid 0 and false, so a value that was ignored can be told from one that was read
  // as zero.
  int32_t i = -1;
  uint8_t u = 7;
  int64_t l = -1;
  float f = -1;
  double d = -1;
  Kind e = Kind::B;
  bool b = true;
  std::string s = "d";
};
ENGINE_JSON(Numbers, i, u, l, f, d, e, b, s)

class JsonTest : public ::testing::Test {
 protected:
  test::HeadlessWorld h;
};

TEST_F(JsonTest, WriteOrderAndFormat) {
  Derived d;
  d.e = static_cast<Kind>(99);
  d.f = 0.1f;
  // This is 9007199254740993, the first whole number a double cannot hold; a detour through double
  // would change the last digit.
  d.i = (int64_t{1} << 53) + 1;
  d.s = "";
  d.l.clear();
  // JSON has no spelling for NaN, so 0 is written and one error names the record and field.
  d.n = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(JsonUtility::ToJson(d), R"({"baseField":1,"e":99,"f":0.1,"i":9007199254740993,"s":"","l":[],"n":0})");
  EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
  h.ExpectLog(LogLevel::Error, "JsonUtility: non-finite value in Derived.n written as 0");

  Item item;
  // The quote, backslash, newline and control byte must be escaped, while the two-byte letter
  // passes through as raw UTF-8.
  item.id = "q\"\\\n\x01\xc3\xa9";
  item.at = {1.5f, -2, 1e-7f};
  EXPECT_EQ(JsonUtility::ToJson(item),
            "{\"id\":\"q\\\"\\\\\\n\\u0001\xc3\xa9\",\"count\":0,\"owned\":false,"
            "\"at\":{\"x\":1.5,\"y\":-2.0,\"z\":1e-07},\"parts\":[]}");
  Base b;
  EXPECT_EQ(JsonUtility::ToJson(b, true), "{\n    \"baseField\": 1\n}");
}

TEST_F(JsonTest, NonFiniteAndInvalidTextStillWriteValidJson) {
  Level level;
  level.v2.x = std::numeric_limits<float>::infinity();
  level.grid = {{1, -std::numeric_limits<float>::infinity()}};
  // These bytes are not valid UTF-8, which the reader refuses, so the writer cannot copy them
  // through unchanged.
  level.items.push_back(Item{"\xff\xfe bad", 1, false, {}, {}});
  std::string text = JsonUtility::ToJson(level);
  EXPECT_TRUE(JsonUtility::FromJson<Level>(text).Ok()) << text;
  // A bad number inside a nested record is reported under that record's own type, but one inside a
  // list under the field that owns the list.
  h.ExpectLog(LogLevel::Error, "non-finite value in Vector2.x");
  h.ExpectLog(LogLevel::Error, "non-finite value in Level.grid");
}

TEST_F(JsonTest, ReadRules) {
  struct Case {
    const char* text;
    int error;  // 0 when it reads
    Numbers expected;
  };
  const Numbers d;
  // Fractions are cut toward zero, so 255.5 fits uint8_t as 255 while 256 is ignored and leaves 7.
  // When a key appears twice the last one wins, so i ends as 2.
  const Case cases[] = {
      {"{}", 0, d},
      {R"({"f":"x","d":null,"extra":1,"s":5,"b":0,"i":[1],"e":{}})", 0, d},  // wrong kinds keep the defaults
      {R"({"i":3.9,"l":-3.9,"u":255.5})", 0, {3, 255, -3, -1, -1, Kind::B, true, "d"}},
      {R"({"i":2147483648,"u":256,"l":1e19,"f":1e39})", 0, d},  // out of range ignored
      {R"({"d":1e400})", static_cast<int>(JsonError::Malformed), d},         // beyond any double
      {R"({"i":-2147483648,"u":0,"l":-9223372036854775808})", 0, {INT32_MIN, 0, INT64_MIN, -1, -1, Kind::B, true, "d"}},
      {R"({"e":-5,"b":false,"s":"x","i":1,"i":2,"f":0.1,"d":0.1})", 0, {2, 7, -1, 0.1f, 0.1, Kind{-5}, false, "x"}},
      {"", static_cast<int>(JsonError::Empty), d},
      {" \n\t ", static_cast<int>(JsonError::Empty), d},
      {"[1]", static_cast<int>(JsonError::NotObject), d},
      {"\"s\"", static_cast<int>(JsonError::NotObject), d},
      {R"({"a":)", static_cast<int>(JsonError::Malformed), d},
      {R"({"a":1} x)", static_cast<int>(JsonError::Malformed), d},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Result<Numbers> r = JsonUtility::FromJson<Numbers>(c.text);
    if (c.error) {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().code, c.error);
      continue;
    }
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(JsonUtility::ToJson(*r), JsonUtility::ToJson(c.expected));
  }
  // Ignored values and refused texts log nothing; a refusal is reported only through the result.
  EXPECT_EQ(h.log().Errors(), 0);
  Result<Numbers> bad = JsonUtility::FromJson<Numbers>(R"({"a":)");
  // The text has five bytes, so byte 6 is the place just past its end, counting from 1.
  EXPECT_NE(bad.error().message.find("at byte 6"), std::string::npos) << bad.error().message;
}

TEST_F(JsonTest, ListsAndNestedRecordsAreNeverNull) {
  auto r = JsonUtility::FromJson<Level>(R"({"Items":[{"id":"a","parts":null},7,null,{"count":2}],"grid":null,
                                           "v2":null,"colour":{"r":0.5},"ref":3})");
  ASSERT_TRUE(r);
  // The 7 and the null still take a place in the list as default items, so later elements keep
  // their index.
  ASSERT_EQ(r->items.size(), 4u);
  EXPECT_EQ(r->items[0].id, "a");
  EXPECT_TRUE(r->items[0].parts.empty());
  EXPECT_EQ(r->items[1].id, "none");  // elements are default-constructed, then filled
  EXPECT_EQ(r->items[3].count, 2);
  EXPECT_TRUE(r->grid.empty());
  EXPECT_EQ(r->c.r, 0.5f);
  // The colour object names only r, so g keeps the 1 from the default of Level.
  EXPECT_EQ(r->c.g, 1.0f);
  EXPECT_EQ(r->ref.path, "");
}

TEST_F(JsonTest, OverwriteKeepsMissingFields) {
  Numbers n;
  n.i = 40;
  n.s = "kept";
  ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"f":2.5})", n));
  EXPECT_EQ(n.i, 40);
  EXPECT_EQ(n.s, "kept");
  EXPECT_EQ(n.f, 2.5f);
  // The text sets i to 1 before it breaks off, yet n.i stays 40: a failed read must not leave a
  // half-changed record.
  EXPECT_FALSE(JsonUtility::FromJsonOverwrite(R"({"i":1,)", n));
  EXPECT_EQ(n.i, 40);
}

TEST_F(JsonTest, RoundTripIsIdenticalText) {
  Level level;
  Item leaf{"leaf", -3, true, {0.3f, 1e30f, -0.0f}, {}};
  level.items = {Item{"root", 1, false, {1, 2, 3}, {leaf, leaf}}, leaf};
  // One third needs enough digits to come back as the same float, and the smallest and largest
  // floats test both ends of the range. The empty row must survive too.
  level.grid = {{0.1f, 1.0f / 3.0f, std::numeric_limits<float>::denorm_min()}, {}, {std::numeric_limits<float>::max()}};
  level.v2 = {0.7f, 123456.789f};
  level.v4 = {1, 2, 3, 4};
  level.q = Quaternion(0.1f, 0.2f, 0.3f, 0.9f);
  level.c = Color(0.2f, 0.4f, 0.6f, 0.8f);
  level.ref.path = "Prefabs/Coin";
  level.kind = static_cast<Kind>(-7);
  // This does not fit a signed 64-bit integer, so it has to stay unsigned both ways.
  level.big = UINT64_MAX;
  for (bool pretty : {false, true}) {
    const std::string text = JsonUtility::ToJson(level, pretty);
    auto back = JsonUtility::FromJson<Level>(text);
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(JsonUtility::ToJson(*back, pretty), text);
  }
}

// Hostile text never crashes and never comes back as a good record.
TEST_F(JsonTest, HostileTextFailsCleanly) {
  // The 100000 arrays sit under "a", a key Item does not bind, so they must be parsed and then
  // passed over.
  const std::string deepArrays = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  std::string deepItems;
  // Here the depth runs through parts, which is bound, so 20000 nested items must end in an error
  // rather than exhaust the stack.
  for (int i = 0; i < 20000; ++i) deepItems += R"({"parts":[)";
  for (int i = 0; i < 20000; ++i) deepItems += "]}";
  struct Case {
    std::string text;
    bool reads;
  };
  // 300 nines still fit a double but not an int, so only the field is ignored; 400 nines exceed
  // any double and fail the whole text. The last two cases give explicit lengths because a zero
  // byte would otherwise end the string early.
  const Case cases[] = {
      {deepArrays, true},                                  // deep, but nothing bound reaches into it
      {deepItems, false},                                  // bound records nested without end
      {std::string(100000, '['), false},
      {"{\"id\":\"\xc3\x28\"}", false},                    // invalid UTF-8 in a string
      {"{\"id\":\"\xed\xa0\x80\"}", false},                // an encoded surrogate
      {"{\"id\":\"\\ud800\"}", false},                     // a lone surrogate escape
      {"{\"id\xff\":1}", false},
      {"{\"count\":" + std::string(300, '9') + "}", true},  // ignored: out of range
      {"{\"count\":" + std::string(400, '9') + "}", false},  // beyond any double
      {"{\"count\":1e999999}", false},
      {"{\"count\":-1e-999999}", true},
      {std::string("{\"id\":\"a\0b\"}", 12), false},
      {std::string("{\"id\":\"a\"}\0", 11), false},
  };
  for (const Case& c : cases) {
    // The trace is cut to 40 characters, as the deep texts run to about 200000.
    SCOPED_TRACE(c.text.substr(0, 40));
    Result<Item> r = JsonUtility::FromJson<Item>(c.text);
    EXPECT_EQ(r.Ok(), c.reads) << (r ? "" : r.error().message);
    if (r) {
      // In each case that reads, count is absent, out of range or rounds to zero, so it stays 0.
      EXPECT_EQ(r->count, 0);
    } else {
      EXPECT_EQ(r.error().code, static_cast<int>(JsonError::Malformed));
    }
  }
}

}  // namespace
}  // namespace engine
