#include "engine/window/Runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputRecording.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/window/PlatformOverlays.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Logs what the game sees of the pointer each frame.
class PointerProbe : public Component {
 public:
  std::string* log = nullptr;
  void Update() override {
    if (Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)) {
      const Vector3 p = Input::MousePosition();
      *log += std::to_string(Time::FrameCount()) + (Input::GetMouseButtonDown(0) ? " down " : "") +
              (Input::GetMouseButtonUp(0) ? " up " : " ") + std::to_string(p.x) + "," + std::to_string(p.y) + "\n";
    }
  }
};

class RunnerReplay : public ::testing::Test {
 protected:
  test::HeadlessWorld seams_;  // memory preferences and a temporary data folder for the runs
  test::TempFolder folder_{"pruxa-replay"};
  std::filesystem::path dir_ = folder_.Path();

  // One headless run of the program's loop replaying `input`; returns what the game saw, frame by frame.
  std::string Run(const std::string& record, int* code) {
    std::string seen;
    Runner::Hooks hooks;
    hooks.build = [&](World&) { GameObject::Create("probe")->AddComponent<PointerProbe>()->log = &seen; };
    RunOptions o;
    o.headless = true;
    o.input = (dir_ / "drag.jsonl").string();
    o.record = (dir_ / record).string();
    std::ostringstream out, err;
    *code = Runner::Run(o, hooks, out, err);
    Application::Reset();  // the run asked the application to quit
    return seen;
  }
};

TEST_F(RunnerReplay, ARecordedDragReplaysIdenticallyThroughTheProgramLoop) {
  std::vector<RecordedPointer> drag = {{0.100, PointerType::Down, 540, 600}};
  for (int i = 1; i <= 10; ++i) drag.push_back({0.100 + i * 0.02, PointerType::Move, 540, 600 + 60.0f * i});
  drag.push_back({0.330, PointerType::Up, 540, 1200});
  std::ofstream(dir_ / "drag.jsonl") << InputRecording::Write(drag);

  int code1 = -1, code2 = -1;
  const std::string first = Run("one.jsonl", &code1);
  const std::string second = Run("two.jsonl", &code2);
  EXPECT_EQ(code1, 0);
  EXPECT_EQ(code2, 0);
  EXPECT_NE(first.find(" down "), std::string::npos) << first;
  EXPECT_NE(first.find(" up "), std::string::npos) << first;
  EXPECT_EQ(first, second);
  const std::string rec1 = ReadAll(dir_ / "one.jsonl");
  EXPECT_EQ(rec1, ReadAll(dir_ / "two.jsonl"));
  // Every event was applied, at the frame whose time first reached it, so the record is the drag again.
  const auto back = InputRecording::Read(rec1);
  ASSERT_EQ(back.size(), drag.size());
  for (size_t i = 0; i < drag.size(); ++i) {
    EXPECT_EQ(back[i].type, drag[i].type);
    EXPECT_EQ(back[i].y, drag[i].y);
    EXPECT_GE(back[i].t + 1e-3, drag[i].t);  // the record keeps milliseconds
    EXPECT_LT(back[i].t, drag[i].t + 1.0 / 60.0 + 1e-6);
  }
}

// Asks for the privacy-policy dialog once the window runs.
class PrivacyAsker : public Component {
 public:
  void Start() override { PublisherSdk::ShowPrivacyPolicyDialog(); }
};

// In the window a replayed tap goes the mouse's way: the privacy dialog's OK takes the first one (a tap in its
// middle, which the ad panel's fail button once covered), the game gets the second; the record holds both.
TEST_F(RunnerReplay, InTheWindowReplayedTapsPressTheOverlaysFirst) {
  test::Xvfb x;
  if (!x.Ready()) GTEST_SKIP() << "no X server for the windowed replay: " << x.Why();
  PublisherSdk::Reset();
  const Rect ok = PlatformOverlays::OkButton();
  const float cx = ok.x + ok.width / 2, cy = ok.y + ok.height / 2;
  for (Rect other : {PlatformOverlays::WatchButton(), PlatformOverlays::FailButton(), PlatformOverlays::CloseButton()})
    EXPECT_FALSE(ok.Overlaps(other)) << "the dialog's button lies apart from the panel's";
  std::vector<RecordedPointer> taps = {{0.25, PointerType::Down, cx, cy}, {0.30, PointerType::Up, cx, cy},
                                       {0.55, PointerType::Down, cx, cy}, {0.60, PointerType::Up, cx, cy}};
  std::ofstream(dir_ / "taps.jsonl") << InputRecording::Write(taps);
  std::string seen;
  Runner::Hooks hooks;
  hooks.build = [&](World&) {
    GameObject* probe = GameObject::Create("probe");
    probe->AddComponent<PointerProbe>()->log = &seen;
    probe->AddComponent<PrivacyAsker>();
  };
  RunOptions o;
  o.input = (dir_ / "taps.jsonl").string();
  o.record = (dir_ / "taps-record.jsonl").string();
  o.frames = 60;  // a second at the window's frame rate, past the last tap
  std::ostringstream out, err;
  const int code = Runner::Run(o, hooks, out, err);
  Application::Reset();
  if (code == 3) GTEST_SKIP() << "no GL 3.3 window on this X server: " << err.str();
  ASSERT_EQ(code, 0) << err.str();
  EXPECT_EQ(PublisherSdk::PrivacyPolicyDialogs(), 1);
  size_t downs = 0;
  for (size_t at = seen.find(" down "); at != std::string::npos; at = seen.find(" down ", at + 1)) ++downs;
  EXPECT_EQ(downs, 1u) << "OK took the first tap, the game the second: " << seen;
  const auto back = InputRecording::Read(ReadAll(dir_ / "taps-record.jsonl"));
  ASSERT_EQ(back.size(), taps.size()) << "the overlay's tap is recorded too";
  for (size_t i = 0; i < taps.size(); ++i) {
    EXPECT_EQ(back[i].type, taps[i].type);
    EXPECT_NEAR(back[i].x, cx, 0.5f);
  }
}

TEST_F(RunnerReplay, UnreadableFilesEndTheRunWithAMessage) {
  Runner::Hooks hooks;
  RunOptions o;
  o.headless = true;
  o.input = (dir_ / "missing.jsonl").string();
  std::ostringstream out, err;
  EXPECT_EQ(Runner::Run(o, hooks, out, err), 2);
  EXPECT_NE(err.str().find("missing.jsonl"), std::string::npos);
  o.input.clear();
  o.record = (dir_ / "no-such-folder" / "rec.jsonl").string();
  EXPECT_EQ(Runner::Run(o, hooks, out, err), 2);
  EXPECT_NE(err.str().find("rec.jsonl"), std::string::npos);
}

}  // namespace
}  // namespace engine
