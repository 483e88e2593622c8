// The camera's framing along the recorded run of level 1: on her tallest stack and up the podium she stays on
// the screen below the top bar's level box, and level 2 starts framed as level 1 did.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/gameplay/finish/BonusFinisher.h"
#include "game/gameplay/camera/CameraConfigController.h"
#include "game/gameplay/camera/SimpleCameraController.h"
#include "game/gameplay/finish/FinishManager.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"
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
  bool Inside(float top = kBelowTopBar) const {
    for (const Vector3& p : {feet, head})
      if (!(p.z > 0 && p.x > 0 && p.x < kScreenWidth && p.y > 0 && p.y < top)) return false;
    return true;
  }
};

class Framings : public Playthrough {
 protected:
  Framing Now() {
    const engine::Camera* camera = SimpleCameraController::Instance->Camera();
    engine::Transform* model = Character()->transform()->Find("Model");
    const Vector3 feet = model->Position();
    const Vector3 head = model->Find("Spine/HairRoot/HairHolder")->Position() + Vector3(0, 0.2f, 0);
    return {camera->WorldToScreenPoint(feet), camera->WorldToScreenPoint(head)};
  }
};

// From the tap to the win screen, with ten heels under her at the podium and on every step of it.
TEST_F(Framings, OnTheTallStackAndThePodiumSheStaysBelowTheLevelBox) {
  Launch(Recording());
  engine::test::Xvfb x;
  std::string why;
  std::unique_ptr<engine::Window> window = x.Ready() ? engine::test::OpenPaintedWindow(&why) : nullptr;
  TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>();
  ASSERT_TRUE(bar && bar->LevelTextRect);
  ASSERT_TRUE(hw.StepUntil([&] { return Game().IsPlaying; }, 300));
  hw.Step(2);
  const float boxBottom = bar->LevelTextRect->WorldRect().y;  // the level box hangs under the bar
  ASSERT_GT(boxBottom, 1400);
  ASSERT_LT(boxBottom, kBelowTopBar);
  int frames = 0, outside = 0, podium = 0;
  float highest = 0, tallest = 0;
  Framing worst;
  BonusFinisher::BonusFinished.Add([&] { ++podium; });
  bool shot = false;
  while (!WinShown() && frames < kRunFrames) {
    hw.Step();
    ++frames;
    const Framing f = Now();
    if (!f.Inside(boxBottom)) {
      if (!outside) worst = f;
      ++outside;
    }
    highest = std::max(highest, f.head.y);
    const float onStack = Character()->transform()->Find("Model")->LocalPosition().y;
    // The first frame on the tallest stack, before the podium, is the picture to look at.
    tallest = std::max(tallest, onStack);
    if (window && !shot && tallest > 9 && Character()->transform()->Position().z > 53) {
      const engine::test::Capture c = engine::test::CaptureView(*window, hw.world(), "podium-tall-stack");
      EXPECT_GT(c.w, 0);
      shot = true;
    }
  }
  ASSERT_TRUE(WinShown());
  EXPECT_EQ(podium, 1);
  EXPECT_GT(tallest, 0) << "she stood on the stack";
  EXPECT_EQ(outside, 0) << "her head went under the level box or off the view: head " << worst.head.x << ","
                        << worst.head.y << " feet " << worst.feet.x << "," << worst.feet.y << " (box " << boxBottom
                        << ")";
  EXPECT_LT(highest, boxBottom);
  if (!window) GTEST_SKIP() << why;
  EXPECT_TRUE(shot);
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
