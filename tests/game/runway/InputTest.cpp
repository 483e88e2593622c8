/*
 * Feeds injected pointer and key events to the steering modules and checks the events and vectors
 * they give back. A test injects input, runs a frame through the rig and then reads the module.
 * For the touch modules, Delta is the movement within one frame and Offset the distance from the
 * press point or anchor; the normalised forms divide by the maximum offset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "game/gameplay/runner/FreeTouchInputModule.h"
#include "game/gameplay/runner/KeyboardInputModule.h"
#include "game/gameplay/runner/LockedTouchInputModule.h"
#include "tests/support/HeadlessWorld.h"

using namespace pruxa;
using engine::Input;
using engine::PointerType;
using engine::Vector2;

namespace {

// Ticks a module once per frame, as the state switcher does, and keeps the events it raised.
struct InputRig {
  engine::test::HeadlessWorld hw;
  std::vector<std::string> events;
  // The handlers keep a pointer to the rig, so the tests declare the rig before the module and it
  // outlives it.
  void Watch(InputModule& m) {
    m.OnMouseDown.Add([this](Vector2) { events.push_back("down"); });
    m.OnMouseHold.Add([this](Vector2) { events.push_back("hold"); });
    m.OnMouseUp.Add([this](Vector2) { events.push_back("up"); });
  }
  // The world steps before the module updates, so injected input has passed through a whole frame
  // before it is read.
  void Frame(InputModule& m) {
    hw.Step();
    m.Update();
  }
};

TEST(SteeringInput, PressAndReleaseInOneFrameRaiseAllThreeAndLeaveZeros) {
  InputRig rig;
  LockedTouchInputModule m;
  rig.Watch(m);
  Input::InjectPointer(PointerType::Down, {100, 100});
  Input::InjectPointer(PointerType::Move, {160, 100});
  Input::InjectPointer(PointerType::Up, {160, 100});
  rig.Frame(m);
  EXPECT_EQ(rig.events, (std::vector<std::string>{"down", "hold", "up"}));
  EXPECT_EQ(m.Delta(), Vector2::Zero());
  EXPECT_EQ(m.Offset(), Vector2::Zero());
}

TEST(SteeringInput, LockedTouchMeasuresOnTheReferenceScreen) {
  InputRig rig;
  engine::Screen::SetSize(540, 960);
  LockedTouchInputModule m;
  m.SetMaxOffset(100);
  m.GetNormalizer();
  EXPECT_EQ(m.Normalizer, Vector2(2, 2));
  Input::InjectPointer(PointerType::Down, {100, 100});
  rig.Frame(m);
  EXPECT_EQ(m.Delta(), Vector2::Zero()) << "nothing moves on the press frame";
  Input::InjectPointer(PointerType::Move, {130, 110});
  rig.Frame(m);
  // 30 and 10 pixels times the normalizer of 2.
  EXPECT_EQ(m.Delta(), Vector2(60, 20));
  EXPECT_EQ(m.Offset(), Vector2(60, 20));
  EXPECT_NEAR(m.NormalizedDelta().x, 0.6f, 1e-6f);
  Input::InjectPointer(PointerType::Move, {230, 110});
  rig.Frame(m);
  // The offset is now (260, 20), or (2.6, 0.2) over the maximum of 100, so it is cut to length 1.
  EXPECT_NEAR(m.NormalizedOffset().Magnitude(), 1.0f, 1e-5f) << "clamped to length 1";
  rig.Frame(m);
  EXPECT_EQ(m.Delta(), Vector2::Zero()) << "a held, still pointer";
  Input::InjectPointer(PointerType::Up, {230, 110});
  rig.Frame(m);
  EXPECT_EQ(m.Offset(), Vector2::Zero());
  EXPECT_NEAR(m.NormalizedOffset().Magnitude(), 1.0f, 1e-5f) << "the normalised values keep their last values";
}

TEST(SteeringInput, FreeTouchDragsItsAnchorAlong) {
  InputRig rig;
  FreeTouchInputModule m;
  m.SetMaxOffset(100);
  Input::InjectPointer(PointerType::Down, {100, 500});
  rig.Frame(m);
  Input::InjectPointer(PointerType::Move, {400, 500});
  rig.Frame(m);
  // The pointer is 300 from the press but the maximum is 100, so the anchor follows to 300 and
  // leaves 400 - 300 = 100.
  EXPECT_EQ(m.Offset(), Vector2(100, 0));
  EXPECT_EQ(m.DownPosition(), Vector2(300, 500)) << "the anchor moved 200 along the drag";
  EXPECT_EQ(m.Delta(), Vector2(300, 0)) << "raw pixels";
  EXPECT_EQ(m.NormalizedOffset(), Vector2(1, 0));
}

TEST(SteeringInput, KeyboardGivesAnOffsetButNeverADelta) {
  InputRig rig;
  KeyboardInputModule m;
  Input::InjectKey(engine::KeyCode::RightArrow, true);
  for (int i = 0; i < 30; ++i) rig.Frame(m);
  EXPECT_GT(m.Offset().x, 0.9f);
  EXPECT_EQ(m.Delta(), Vector2::Zero());
}

}  // namespace
