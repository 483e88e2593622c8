/*
 * Steps a headless world by fixed frame times and checks what an Animation component writes to
 * transforms, registered properties and event receivers. Several tests share one clip that takes
 * local scale x from 0 to 2 in one second, so the scale read back is twice the clip time. A clip
 * is filled with curves and events first, then handed to the component and played, and results are
 * read after whole frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::EventSink;
using engine::test::HeadlessWorld;

namespace {

AnimationClip Grow(WrapMode wrap) {
  AnimationClip clip;
  clip.name = "Grow";
  clip.length = 1;
  clip.wrap = wrap;
  clip.SetCurve("", "localScale.x", AnimationCurve::Linear(0, 0, 1, 2));
  return clip;
}

TEST(Animation, WrapModesOverTime) {
  struct Case {
    WrapMode wrap;
    int frames;  // of 0.25 s
    float scale;
    bool playing;
  };
  // At 0.25 s a frame, Loop after 5 frames stands at 1.25 s, which wraps to 0.25 and gives scale
  // 0.5. PingPong at the same time is on its way back at 0.75, so 1.5. Once and ClampForever both
  // hold 2 past the end, but only Once stops playing.
  const Case cases[] = {
      {WrapMode::Once, 2, 1.0f, true},          {WrapMode::Once, 4, 2.0f, false},
      {WrapMode::Once, 8, 2.0f, false},         {WrapMode::Loop, 5, 0.5f, true},
      {WrapMode::PingPong, 5, 1.5f, true},      {WrapMode::PingPong, 8, 0.0f, true},
      {WrapMode::ClampForever, 6, 2.0f, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.wrap) * 100 + k.frames);
    HeadlessWorld hw;
    hw.SetFrameTime(0.25f);
    auto* anim = GameObject::Create("prop")->AddComponent<Animation>();
    anim->AddClip(Grow(k.wrap));
    anim->Play();
    hw.Step(k.frames);
    EXPECT_NEAR(anim->transform()->LocalScale().x, k.scale, 1e-5f);
    EXPECT_EQ(anim->IsPlaying(), k.playing);
  }
}

TEST(Animation, DrivesChildPathsAndRegisteredProperties) {
  // Static, so the setter needs no capture and still has a valid target if the registration
  // outlives the test.
  static float alpha = -1;
  AnimationClip::RegisterProperty("TestGroup.alpha", [](GameObject&, float v) { alpha = v; });
  HeadlessWorld hw;
  hw.SetFrameTime(0.25f);
  GameObject* root = GameObject::Create("ramp");
  GameObject* arm = GameObject::Create("arm", GameObject::Create("base", root->transform())->transform());
  auto* anim = root->AddComponent<Animation>();
  AnimationClip clip;
  clip.name = "Swing";
  clip.length = 1;
  clip.SetCurve("base/arm", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 40));
  clip.SetCurve("base/arm", "localPosition.y", AnimationCurve::Linear(0, 1, 1, 3));
  clip.SetCurve("", "TestGroup.alpha", AnimationCurve::Linear(0, 0, 1, 1));
  clip.SetCurve("", "Nothing.here", AnimationCurve::Linear(0, 0, 1, 1));
  anim->AddClip(clip);
  hw.ExpectLog(LogLevel::Warning, "unknown property \"Nothing.here\"");
  anim->SetPlayAutomatically(false);
  hw.Step();
  EXPECT_FALSE(anim->IsPlaying());  // playing automatically happens on enable, already past
  EXPECT_TRUE(anim->Play("Swing"));
  // Two frames reach 0.5 s, halfway along the curves: z is 20 of 40, y is 2 between 1 and 3.
  hw.Step(2);
  EXPECT_NEAR(arm->transform()->LocalEulerAngles().z, 20, 1e-3f);
  EXPECT_NEAR(arm->transform()->LocalPosition().y, 2, 1e-5f);
  EXPECT_NEAR(alpha, 0.5f, 1e-6f);
  // Stopping leaves the last written values in place.
  anim->Stop();
  hw.Step();
  EXPECT_NEAR(alpha, 0.5f, 1e-6f);
  EXPECT_FALSE(anim->Play("Missing"));
}

// Adds a player of the growing clip in `wrap` with one event at `time`; the sink records the events.
Animation* WithEvent(GameObject* go, WrapMode wrap, float time, EventSink*& sink) {
  auto* anim = go->AddComponent<Animation>();
  sink = go->AddComponent<EventSink>();
  AnimationClip clip = Grow(wrap);
  AnimationEvent e;
  e.time = time;
  e.functionName = "Mark";
  clip.AddEvent(e);
  anim->AddClip(clip);
  return anim;
}

TEST(Animation, PlaysOnEnableAndFiresClipEventsEachLoop) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.25f);
  GameObject* go = GameObject::Create("loop");
  // Inactive while the clip is added, so that enabling finds a clip to play.
  go->SetActive(false);
  EventSink* sink = nullptr;
  Animation* anim = WithEvent(go, WrapMode::Loop, 0.5f, sink);
  go->SetActive(true);
  EXPECT_TRUE(anim->IsPlaying("Grow"));
  hw.Step(10);  // 2.5 s: 0.5, 1.5, 2.5
  EXPECT_EQ(sink->received.size(), 3u);
  // The clip now rests at 0.5, right on the event, and standing still there must not fire it
  // again.
  Time::SetTimeScale(0);
  hw.Step(4);
  EXPECT_EQ(sink->received.size(), 3u);
  EXPECT_NEAR(go->transform()->LocalScale().x, 1.0f, 1e-5f);
}

TEST(Animation, PingPongCrossesAnEventOncePerPass) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.25f);
  EventSink* sink = nullptr;
  WithEvent(GameObject::Create("swing"), WrapMode::PingPong, 0.25f, sink)->Play();
  hw.Step(6);  // forward pass at 0.25; the way back reaches 0.25 only at 1.75
  EXPECT_EQ(sink->received.size(), 1u);
  hw.Step(2);
  EXPECT_EQ(sink->received.size(), 2u);
}

}  // namespace
