#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/TransformSerializable.h"
#include "game/gameplay/pickups/HeelPart.h"
#include "game/gameplay/pickups/LevelData.h"
#include "tests/support/HeadlessWorld.h"

using namespace pruxa;
using engine::LogLevel;

namespace {

// The shapes the level-data table uses: a nested vector, a quaternion, a bool, an int enum, a pose and a list of
// door-like records.
enum class Side : int { Left = 0, Right = 1, HalfTour = 2 };
struct Door {
  TransformSerializable t;
  int k = 0;
};
ENGINE_JSON_NAMED(Door, (t, "_t"), (k, "_k"))
struct Shapes {
  engine::Vector3 p;
  engine::Quaternion r{0, 0, 0, 0};
  bool shown = false;
  Side side = Side::Left;
  float speed = 0;
  std::vector<Door> doors;
};
ENGINE_JSON_NAMED(Shapes, (p, "p"), (r, "r"), (shown, "_l"), (side, "r2"), (speed, "s"), (doors, "_d"))

TEST(LevelData, HeelStrings) {
  struct Row {
    const char* data;
    int amount;
    bool error;
  } rows[] = {
      {R"({"_a":3})", 3, false},
      {R"({"_a":1,"extra":[1,2]})", 1, false},   // unknown keys are ignored
      {R"({})", 0, false},                        // a missing key reads as zero
      {R"({"_a":2.7})", 2, false},                // fractions truncate toward zero
      {R"({"_a":-2})", -2, false},
      {R"({"_a":"3"})", 0, true},                 // wrong kind: as if missing
      {R"({"_a":true})", 0, true},
      {R"({"_a":null})", 0, true},
      {R"({"_a":{"x":1}})", 0, true},
      {R"({"_a":1e30})", 0, true},                // out of an int's range
      {R"({"_a":3)", 0, true},                    // cut short
      {R"([3])", 0, true},                        // not an object
      {"3", 0, true},
      {"garbage \x01\xff", 0, true},
      {"", 0, true},
  };
  for (const Row& row : rows) {
    engine::test::HeadlessWorld hw;
    const HeelData d = LevelData::Read<HeelData>(row.data, "HeelPart on Heel");
    EXPECT_EQ(d.Amount, row.amount) << row.data;
    EXPECT_EQ(hw.log().Errors(), row.error ? 1 : 0) << row.data;
    if (row.error) hw.ExpectLog(LogLevel::Error, "Level data of HeelPart on Heel");
  }
}

TEST(LevelData, NestedShapes) {
  struct Row {
    const char* data;
    std::vector<std::string> wrong;  // paths named in the error; empty: no error
  } rows[] = {
      {R"({"p":{"x":1,"y":2,"z":3},"r":{"x":0,"y":0,"z":0,"w":1},"_l":true,"r2":2,"s":1.5,
          "_d":[{"_t":{"position":{"x":1,"y":0,"z":4},"rotation":{"x":0,"y":0,"z":0,"w":1},"scale":{"x":1,"y":1,"z":1}},"_k":2}]})",
       {}},
      {R"({"p":[1,2,3],"_l":1,"r2":"Right","s":"fast"})", {"p", "_l", "r2", "s"}},
      {R"({"p":{"x":"1","y":2}})", {"p.x"}},
      {R"({"_d":[{"_t":{"position":{"x":true}},"_k":"red"},5]})", {"_d[0]._t.position.x", "_d[0]._k", "_d[1]"}},
      {R"({"_d":{"_k":1}})", {"_d"}},
  };
  for (const Row& row : rows) {
    engine::test::HeadlessWorld hw;
    const Shapes s = LevelData::Read<Shapes>(row.data, "Door puzzle");
    EXPECT_EQ(hw.log().Errors(), row.wrong.empty() ? 0 : 1) << row.data;
    for (const std::string& path : row.wrong) EXPECT_TRUE(hw.log().Has(LogLevel::Error, path)) << row.data << " " << path;
    (void)s;
  }
  engine::test::HeadlessWorld hw;
  const Shapes good = LevelData::Read<Shapes>(rows[0].data, "Door puzzle");
  EXPECT_EQ(good.p, engine::Vector3(1, 2, 3));
  EXPECT_TRUE(good.shown);
  EXPECT_EQ(good.side, Side::HalfTour);
  EXPECT_FLOAT_EQ(good.speed, 1.5f);
  ASSERT_EQ(good.doors.size(), 1u);
  EXPECT_EQ(good.doors[0].k, 2);
  EXPECT_EQ(good.doors[0].t.position, engine::Vector3(1, 0, 4));
  // Values of the wrong kind keep the defaults, the good ones next to them are read.
  const Shapes mixed = LevelData::Read<Shapes>(R"({"p":{"x":"1","y":2},"s":3})", "Door puzzle");
  EXPECT_EQ(mixed.p, engine::Vector3(0, 2, 0));
  EXPECT_FLOAT_EQ(mixed.speed, 3);
  // A pose missing its scale keeps the unit scale.
  const Shapes pose = LevelData::Read<Shapes>(R"({"_d":[{"_t":{"position":{"x":1,"y":2,"z":3}}}]})", "Door puzzle");
  ASSERT_EQ(pose.doors.size(), 1u);
  EXPECT_EQ(pose.doors[0].t.scale, engine::Vector3::One());
}

TEST(LevelData, DeepOrHugeStringsDoNotCrash) {
  engine::test::HeadlessWorld hw;
  const std::string withNul("{\"_a\":4}\0{\"_a\":9}", 17);
  EXPECT_EQ(LevelData::Read<HeelData>(withNul, "HeelPart").Amount, 0) << "text after a NUL byte is not dropped";
  const std::string deep = R"({"_a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_EQ(LevelData::Read<HeelData>(deep, "HeelPart").Amount, 0);
  std::string wide = "{";
  for (int i = 0; i < 20000; ++i) wide += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  wide += "\"_a\":5}";
  EXPECT_EQ(LevelData::Read<HeelData>(wide, "HeelPart").Amount, 5);
  EXPECT_EQ(hw.log().Errors(), 2);
}

// The authoring side writes what the run-time side reads.
TEST(LevelData, HeelStringRoundTrip) {
  engine::test::HeadlessWorld hw;
  EXPECT_EQ(engine::JsonUtility::ToJson(HeelData{3}), R"({"_a":3})");
  EXPECT_EQ(LevelData::Read<HeelData>(engine::JsonUtility::ToJson(HeelData{7}), "HeelPart").Amount, 7);
}

}  // namespace
