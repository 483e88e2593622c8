/*
 * Checks that pointer input can be recorded, written as text, read back and replayed so that the
 * game sees the same thing each time. A recorder callback collects the applied events in one
 * world, InputRecording turns them into lines, and each replay feeds those lines to a fresh world
 * while Watch logs every frame. Further tests cover the line format, bad lines, and how button
 * flags and axes change over frames. Recorder and replay are set through static Input calls, so
 * the tests clear them after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/InputRecording.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

// Holds two kinds of row: an applied event, with its flags left false, and a summary at the end of
// a frame, with its type fixed to Move. The defaulted comparison is exact, floats included, so a
// replay may not drift even slightly.
struct Seen {
  int64_t frame;
  PointerType type;
  float x, y;
  bool down, held, up;
  bool operator==(const Seen&) const = default;
};

// Records what the game sees each frame: the applied pointer events and the button flags.
std::vector<Seen> Watch(HeadlessWorld& hw, int frames) {
  std::vector<Seen> seen;
  // Runs inside Step, so a frame's events land in the list ahead of its summary row.
  Input::SetRecorder([&](const PointerEvent& e, double) {
    seen.push_back({Time::FrameCount(), e.type, e.position.x, e.position.y, false, false, false});
  });
  for (int i = 0; i < frames; ++i) {
    hw.Step();
    seen.push_back({Time::FrameCount(), PointerType::Move, Input::MousePosition().x, Input::MousePosition().y,
                    Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)});
  }
  // The recorder refers to a local vector and must be detached before this function returns.
  Input::SetRecorder(nullptr);
  return seen;
}

TEST(InputReplay, ARecordedDragReplaysIdenticallyFrameByFrame) {
  std::string text;
  {
    // This scope ends the recording world before a replay world exists; only the text crosses
    // over.
    HeadlessWorld hw;
    std::vector<RecordedPointer> recorded;
    Input::SetRecorder([&](const PointerEvent& e, double t) {
      recorded.push_back({t, e.type, e.position.x, e.position.y});
    });
    // Idle frames put the first event at a later time, so the replay has to reproduce the wait as
    // well.
    hw.Step(3);
    hw.Drag({540, 600}, {820, 640}, 12);
    hw.Tap({100, 1800});
    Input::SetRecorder(nullptr);
    ASSERT_GE(recorded.size(), 16u);
    text = InputRecording::Write(recorded);
  }
  auto replayOnce = [&] {
    HeadlessWorld hw;
    std::string error;
    auto events = InputRecording::Read(text, &error);
    EXPECT_TRUE(error.empty()) << error;
    Input::SetReplay(std::make_shared<InputReplay>(events));
    // The frame count has to span the whole recording; the check for two presses below would fail
    // if the tap were cut off.
    auto seen = Watch(hw, 24);
    Input::SetReplay(nullptr);
    return seen;
  };
  std::vector<Seen> first = replayOnce();
  std::vector<Seen> second = replayOnce();
  EXPECT_EQ(first, second);
  int downs = 0;
  // Event rows carry a false down flag, so a press counts once, from its frame summary.
  for (const Seen& s : first) downs += s.down;
  EXPECT_EQ(downs, 2);  // the drag and the tap
}

TEST(InputReplay, LinesAreJsonWithTimeTypeAndPixelsAndBadLinesAreSkipped) {
  std::string line = InputRecording::WriteLine({1.25, PointerType::Down, 540, 1200});
  EXPECT_EQ(line, R"({"t":1.25,"type":"down","x":540,"y":1200})");
  std::string error;
  // Two of the four lines are bad: one is not JSON, the other has an unknown type and no position.
  // Good lines on both sides are kept, so a filled error does not mean an empty result.
  auto events = InputRecording::Read(
      "{\"t\": 0.5, \"type\": \"down\", \"x\": 1, \"y\": 2}\nnot json\n{\"t\": 1, \"type\": \"hover\"}\n"
      "{\"t\": 0.75, \"type\": \"up\", \"x\": 1, \"y\": 2}\n",
      &error);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].type, PointerType::Up);
  EXPECT_FALSE(error.empty());
}

// Whatever time a recording held, writing it back gives a line that reads as the same time.
TEST(InputReplay, AnyReadTimeWritesAndReadsBack) {
  struct Case {
    double t;
    double back;
  };
  // Times come back rounded to milliseconds, as 2.0004 to 2.0 and 0.0015 to 0.002. Huge values
  // must return unchanged: multiplying 1.7e308 by 1000 to round it would overflow to infinity.
  for (const Case c : {Case{2.0004, 2.0}, Case{0.0015, 0.002}, Case{5e29, 5e29}, Case{-3e15, -3e15}, Case{1.7e308, 1.7e308}}) {
    SCOPED_TRACE(c.t);
    std::string line;
    ASSERT_NO_THROW(line = InputRecording::WriteLine({c.t, PointerType::Move, 1, 2}));
    std::string error;
    auto events = InputRecording::Read(line, &error);
    ASSERT_EQ(events.size(), 1u) << error;
    EXPECT_DOUBLE_EQ(events[0].t, c.back);
  }
  // A line nested without end is skipped like any bad line, not parsed into a stack-deep tree.
  std::string error;
  EXPECT_TRUE(InputRecording::Read("{\"t\":" + std::string(100000, '[') + "}", &error).empty());
  EXPECT_FALSE(error.empty());
}

TEST(Input, DownAndUpInOneFrameSetBothFlagsAndTheNextFrameClearsThem) {
  HeadlessWorld hw;
  Input::InjectPointer(PointerType::Down, {10, 20});
  Input::InjectPointer(PointerType::Up, {10, 20});
  hw.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // The release came last, so the button is not held even though the press was seen.
  EXPECT_FALSE(Input::GetMouseButton(0));
  hw.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(Input, AxisMovesAtThreePerSecondAndSnapsOnReversal) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.1f);
  Input::InjectKey(KeyCode::RightArrow, true);
  hw.Step(2);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-5);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  // Without the snap, the axis would fall from 0.6 to 0.3 in the next frame and still point right.
  Input::InjectKey(KeyCode::RightArrow, false);
  Input::InjectKey(KeyCode::LeftArrow, true);
  hw.Step();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5);  // snapped to 0, then one step toward -1
}

}  // namespace
