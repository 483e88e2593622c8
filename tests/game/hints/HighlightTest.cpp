/*
 * Tests two UI animations over simulated time: a button highlight that sweeps a stripe and wiggles
 * an icon in a repeating cycle, and a progress bar whose fill is stored as its width. The scenes
 * set short, round timings and limits, so that positions can be worked out for a given moment.
 * Start notes the time once and the later highlight checks are measured from it, so they have to
 * ask for ascending times.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/hints/ButtonHighlightComponent.h"
#include "game/ui/hints/VurnCustomProgressionFill.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Valid just for objects made by CreateUi, whose transform is a RectTransform; the cast itself
// checks nothing.
RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// A button with an icon and a stripe; one cycle: forward 0..1, backward 1.5..2, icon 2.25..2.85, next at 3.75.
struct HighlightScene {
  engine::test::HeadlessWorld hw;
  ButtonHighlightComponent* h = nullptr;
  RectTransform *icon = nullptr, *shine = nullptr;
  engine::Image* stripe = nullptr;

  HighlightScene() {
    GameObject* button = GameObject::CreateUi("Button");
    button->SetActive(false);
    icon = Rect(GameObject::CreateUi("Icon", button->transform()));
    icon->SetAnchoredPosition({10, 0});
    GameObject* s = GameObject::CreateUi("Shine", button->transform());
    shine = Rect(s);
    stripe = s->AddComponent<engine::Image>();
    h = button->AddComponent<ButtonHighlightComponent>();
    h->Icon = icon;
    h->Shine = shine;
    h->ShineImage = stripe;
    h->Limits = {-300, 300};
    // 1 s forward over 600 units and 0.5 s back. With the stop time 0.5 and the icon wait 0.25,
    // the icon starts at 1 + 0.5 + 0.5 + 0.25 = 2.25 s.
    h->Speeds = {1, 0.5f};
    h->StopTime = 0.5f;
    h->IconAnimationWaitTime = 0.25f;
    h->IconAnimationTime = 0.6f;
    h->LoopWaitTime = 1;
    h->IconScale = 1.2f;
    h->IconTargetPos = {10, 40};
    h->IconRotationLimits = {-10, 10};
    button->SetActive(true);
  }
  float X() const { return shine->AnchoredPosition().x; }
  float Alpha() const { return stripe->color().a; }
  // Steps to `t` seconds after the shine started.
  void At(float t) {
    hw.StepUntil([&] { return Since() >= t; }, 10000);
  }
  float Since() const { return engine::Time::Now() - start_; }
  void Start() {
    h->StartShine();
    // A direct call of h->StartShine leaves this time alone, so the tests that restart the shine
    // still count from the first start.
    start_ = engine::Time::Now();
  }

 private:
  float start_ = 0;
};

float SignedZ(const RectTransform* t) {
  float z = t->LocalEulerAngles().z;
  // Euler angles read as 0 to 360, so a tilt of -10 comes back as 350 and is turned into -10
  // again.
  return z > 180 ? z - 360 : z;
}

TEST(ButtonHighlight, ACycleSweepsForwardAndBackThenWigglesTheIconAndRepeats) {
  HighlightScene s;
  s.Start();
  s.At(0.5f);
  EXPECT_NEAR(s.X(), 0, 12) << "linear sweep: half way at half time";
  EXPECT_FLOAT_EQ(s.Alpha(), 1);
  EXPECT_FLOAT_EQ(s.shine->LocalScale().x, 1);
  s.At(1.25f);
  EXPECT_FLOAT_EQ(s.X(), 300) << "held at the end during the stop time";
  s.At(1.75f);
  // The way back runs at 1200 units per second, twice the forward speed, so the same lateness of a
  // frame needs twice the tolerance.
  EXPECT_NEAR(s.X(), 0, 25);
  EXPECT_FLOAT_EQ(s.shine->LocalScale().x, -1) << "mirrored on the way back";
  EXPECT_FLOAT_EQ(s.Alpha(), 0.6f);
  float lowZ = 0, highZ = 0, peakY = 0, peakScale = 0;
  // The extremes fall between fixed times, so they are gathered frame by frame until just after
  // the icon animation ends at 2.85 s.
  while (s.Since() < 2.9f) {
    s.hw.Step();
    lowZ = std::min(lowZ, SignedZ(s.icon));
    highZ = std::max(highZ, SignedZ(s.icon));
    peakY = std::max(peakY, s.icon->AnchoredPosition().y);
    peakScale = std::max(peakScale, s.icon->LocalScale().x);
  }
  EXPECT_NEAR(lowZ, -10, 0.5f) << "tilts to the first limit";
  EXPECT_NEAR(highZ, 10, 0.5f) << "then to the second";
  EXPECT_NEAR(peakY, 40, 0.5f);
  EXPECT_NEAR(peakScale, 1.2f, 0.01f);
  s.At(2.9f);
  EXPECT_NEAR(s.icon->AnchoredPosition().y, 0, 0.01f);
  EXPECT_NEAR(s.icon->AnchoredPosition().x, 10, 0.01f) << "back to the position it had when created";
  EXPECT_NEAR(s.icon->LocalScale().x, 1, 0.01f);
  s.At(3.7f);
  EXPECT_FLOAT_EQ(s.Alpha(), 0.6f) << "the next cycle waits for the loop pause";
  s.At(3.85f);
  EXPECT_FLOAT_EQ(s.Alpha(), 1);
  EXPECT_FLOAT_EQ(s.shine->LocalScale().x, 1);
  EXPECT_LT(s.X(), -200) << "the second forward sweep has begun";
}

TEST(ButtonHighlight, ASecondStartWhileCyclingStartsNothing) {
  HighlightScene s;
  s.Start();
  s.At(0.5f);
  s.h->StartShine();
  s.At(0.6f);
  // 0.6 s of one sweep gives about 60; a restart at 0.5 s would give about -240.
  EXPECT_GT(s.X(), 0) << "a second cycle would have put the stripe back at its start";
}

TEST(ButtonHighlight, AStopDuringTheIconAnimationLetsTheCycleFinishWithoutAnotherSweep) {
  HighlightScene s;
  s.Start();
  s.At(2.4f);
  s.h->StopShine();
  s.At(2.9f);
  EXPECT_NEAR(s.icon->LocalScale().x, 1, 0.01f) << "the icon animation finishes";
  s.At(6);
  EXPECT_FLOAT_EQ(s.shine->LocalScale().x, -1) << "no forward sweep after the stop";
  EXPECT_FLOAT_EQ(s.Alpha(), 0.6f);
  EXPECT_FLOAT_EQ(s.X(), -300);
  s.h->StartShine();
  s.At(6.5f);
  // StartShine does nothing during a cycle, so reaching the middle half a second later also shows
  // that the stopped cycle had ended.
  EXPECT_NEAR(s.X(), 0, 12) << "a start after the cycle ended begins a new one";
}

struct FillScene {
  engine::test::HeadlessWorld hw;
  VurnCustomProgressionFill* fill = nullptr;
  explicit FillScene(engine::Vector2 bounds) {
    GameObject* bar = GameObject::CreateUi("Fill");
    Rect(bar)->SetSizeDelta({50, 40});
    bar->AddComponent<engine::Image>();
    fill = bar->AddComponent<VurnCustomProgressionFill>();
    fill->Bounds = bounds;
  }
  float Width() const { return Rect(fill->gameObject())->Size().x; }
};

TEST(ProgressionFill, TheWidthFollowsTheClampedFillAndReadsBack) {
  struct Case {
    float set, width, read;
  };
  // The width is 100 + fill * 400 after clamping the fill to 0..1, so 0.25 gives 200, and reading
  // back is (200 - 100) / 400.
  const Case cases[] = {{1.5f, 500, 1}, {-1, 100, 0}, {0.25f, 200, 0.25f}, {0, 100, 0}};
  for (const Case& c : cases) {
    FillScene s({100, 500});
    s.fill->SetFill(c.set);
    EXPECT_FLOAT_EQ(s.Width(), c.width) << c.set;
    EXPECT_FLOAT_EQ(s.fill->GetFill(), c.read) << c.set;
    EXPECT_FLOAT_EQ(Rect(s.fill->gameObject())->Size().y, 40) << "the height is kept";
    EXPECT_FLOAT_EQ(s.fill->CachedSize().x, c.width);
  }
  // With a range of zero the read-back would divide by zero, so 0 is the expected answer.
  FillScene flat({0, 0});
  EXPECT_FLOAT_EQ(flat.fill->GetFill(), 0) << "equal bounds read as empty";
  EXPECT_NE(flat.fill->GetImage(), nullptr);
}

TEST(ProgressionFill, TheFillTweenRunsFromTheCurrentFill) {
  FillScene s({100, 500});
  s.fill->SetFill(0.25f);
  engine::Tween t = s.fill->DOFillAmount(1, 1, engine::Ease::Linear);
  EXPECT_TRUE(t.IsActive());
  s.hw.StepSeconds(0.5f);
  // Half of the way from 0.25 to 1 is 0.25 + 0.375.
  EXPECT_NEAR(s.fill->GetFill(), 0.625f, 0.02f);
  s.hw.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(s.Width(), 500);
}

}  // namespace
}  // namespace pruxa::test
