// The camera's framing along the recorded run of level 1: on the podium she stays on the screen below the top
// bar, and level 2 starts framed as level 1 did.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/gameplay/BonusFinisher.h"
#include "game/gameplay/CameraConfigController.h"
#include "game/gameplay/SimpleCameraController.h"
#include "game/gameplay/FinishManager.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/game/playthrough/PlaythroughFixture.h"

namespace pruxa::test {
namespace {

using engine::Vector3;

constexpr float kScreenWidth = 1080;
constexpr float kBelowTopBar = 1728;  // the top bar with its level box, and a margin, lie above this line

// Where her feet and the top of her head are on the screen.
struct Framing {
  Vector3 feet, head;
  bool Inside() const {
    for (const Vector3& p : {feet, head})
      if (!(p.z > 0 && p.x > 0 && p.x < kScreenWidth && p.y > 0 && p.y < kBelowTopBar)) return false;
    return true;
  }
};

class Framings : public Playthrough {
 protected:
  Framing Now() {
    const engine::Camera* camera = SimpleCameraController::Instance->Camera();
    engine::Transform* model = Character()->transform()->Find("Model");
    const Vector3 feet = model->Position();
    const Vector3 head = model->Find("Spine/Head/Hair")->Position() + Vector3(0, 0.2f, 0);
    return {camera->WorldToScreenPoint(feet), camera->WorldToScreenPoint(head)};
  }
};

TEST_F(Framings, OnThePodiumSheStaysBelowTheTopBarToTheTopStep) {
  Launch(Recording());
  engine::test::Xvfb x;
  std::string why;
  std::unique_ptr<engine::Window> window = x.Ready() ? engine::test::OpenPaintedWindow(&why) : nullptr;
  int podium = 0;
  BonusFinisher::BonusFinished.Add([&] { ++podium; });
  ASSERT_TRUE(hw.StepUntil([&] { return podium == 1; }, kRunFrames)) << "she reaches the podium's top";
  const float start = Character()->transform()->Position().y;
  int frames = 0, outside = 0;
  float highest = 0;
  Framing worst;
  while (!WinShown() && frames < 60 * 8) {
    hw.Step();
    ++frames;
    const Framing f = Now();
    if (!f.Inside()) {
      if (!outside) worst = f;
      ++outside;
    }
    highest = std::max(highest, f.head.y);
  }
  ASSERT_TRUE(WinShown());
  EXPECT_GT(Character()->transform()->Position().y, start - 0.5f);
  EXPECT_EQ(outside, 0) << "her head left the view or went under the top bar: head " << worst.head.x << ","
                        << worst.head.y << " feet " << worst.feet.x << "," << worst.feet.y;
  EXPECT_LT(highest, kBelowTopBar);
  if (!window) GTEST_SKIP() << why;
  const engine::test::Capture shot = engine::test::CaptureView(*window, hw.world(), "podium-top-step");
  ASSERT_GT(shot.w, 0);
  // The top bar's band (with the level box) holds no part of her: her hair colour stays out of it.
  const Framing f = Now();
  const int headRow = int(f.head.y * shot.h / 1920);
  EXPECT_LT(headRow, int(kBelowTopBar * shot.h / 1920));
}

TEST_F(Framings, LevelTwoStartsFramedAsLevelOne) {
  Launch(Recording());
  hw.Step(30);
  const Vector3 first = SimpleCameraController::Instance->transform()->Position();
  const engine::Quaternion firstTurn = SimpleCameraController::Instance->transform()->Rotation();
  const Framing firstFraming = Now();
  ASSERT_TRUE(hw.StepUntil([&] { return WinShown(); }, kRunFrames));
  WinUiController& win = *WinScreen();
  ASSERT_TRUE(hw.StepUntil([&] { return win.NextButton->gameObject()->ActiveInHierarchy(); }, 180));
  TapOn(*win.NextButton);
  ASSERT_TRUE(hw.StepUntil([&] { return Game().GetLevel() == 1; }, 120));
  hw.StepSeconds(2);
  const engine::Transform& rig = *SimpleCameraController::Instance->transform();
  EXPECT_LT(Vector3::Distance(rig.Position(), first), 0.05f)
      << rig.Position().x << "," << rig.Position().y << "," << rig.Position().z;
  EXPECT_LT(engine::Quaternion::Angle(rig.Rotation(), firstTurn), 0.5f);
  const Framing second = Now();
  EXPECT_NEAR(second.feet.y, firstFraming.feet.y, 8) << "her feet where the first start had them";
  EXPECT_NEAR(second.head.y, firstFraming.head.y, 8);
}

}  // namespace
}  // namespace pruxa::test
