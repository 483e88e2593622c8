/*
 * Checks how a camera maps world points to pixels and back, which camera counts as the main one,
 * and how the field of view is limited. Each test creates a HeadlessWorld before any object,
 * because the cameras and the screen size belong to it. Expected pixels are worked out from a 1080
 * by 1920 screen and the default field of view of 60 degrees.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// The returned pointer belongs to the new object and lasts no longer than it does. With the
// default tag the camera is never a candidate for Camera::Main.
Camera* MakeCamera(const char* name, const char* tag = "Untagged") {
  auto* go = GameObject::Create(name);
  go->SetTag(tag);
  return go->AddComponent<Camera>();
}

TEST(Camera, ProjectsToPixelsWithDepthAndBack) {
  HeadlessWorld hw;
  Camera* cam = MakeCamera("Cam");
  ASSERT_EQ(Screen::Width(), 1080);
  ASSERT_EQ(Screen::Height(), 1920);
  // Half the view height at depth 10 is 10 * tan(30°), about 5.77, using half of the 60 degrees.
  // Half the width is that times the aspect, 5.77 * 1080 / 1920, about 3.25.
  const float top = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
  const float right = top * 1080.0f / 1920.0f;
  struct Case {
    Vector3 world, screen;
  } cases[] = {
      {{0, 0, 10}, {540, 960, 10}},
      {{0, top, 10}, {540, 1920, 10}},
      {{-right, -top, 10}, {0, 0, 10}},
      {{right * 0.5f, 0, 10}, {810, 960, 10}},
  };
  // The origin is the bottom-left pixel and z keeps the depth in world units. A point halfway to
  // the right edge lands at 540 + 540 / 2 = 810.
  for (const Case& c : cases) ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 0.05f);

  cam->transform()->SetPosition({3, 2, -5});
  cam->transform()->SetEulerAngles({20, 130, 0});
  for (Vector3 p : {Vector3(1, 2, 3), Vector3(-4, 0, 7), Vector3(3, 2, 0)}) {
    // The depth in s.z is what allows the way back, since a pixel alone only fixes a ray.
    Vector3 s = cam->WorldToScreenPoint(p);
    ExpectNear(cam->ScreenToWorldPoint(s), p);
  }
  Ray ray = cam->ScreenPointToRay(Vector2(540, 960));
  ExpectNear(ray.direction, cam->transform()->Forward(), 1e-4f);
  // The ray through the screen centre starts on the near plane, not at the camera's own position.
  ExpectNear(ray.origin, cam->transform()->Position() + cam->transform()->Forward() * cam->NearClipPlane());

  auto tex = std::make_shared<RenderTexture>(256, 128);
  cam->transform()->SetPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
  // From here the texture replaces the screen as the pixel area: its centre is 128, 64 and its
  // aspect 256 / 128 = 2.
  cam->SetTargetTexture(tex);
  ExpectNear(cam->WorldToScreenPoint({0, 0, 4}), {128, 64, 4}, 0.01f);
  EXPECT_EQ(cam->Aspect(), 2.0f);
}

TEST(Camera, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  HeadlessWorld hw;
  EXPECT_EQ(Camera::Main(), nullptr);
  MakeCamera("Untagged");
  Camera* first = MakeCamera("First", "MainCamera");
  Camera* second = MakeCamera("Second", "MainCamera");
  EXPECT_EQ(Camera::Main(), first);

  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), first) << "creation order, not enable order";
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(), second);
  // Once the step has completed the destruction, nothing qualifies: the first camera is on an
  // inactive object and the remaining one lacks the tag.
  Destroy(*second->gameObject());
  hw.Step();
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Camera, FieldOfViewStaysInARange) {
  HeadlessWorld hw;
  Camera* cam = MakeCamera("Cam");
  EXPECT_EQ(cam->FieldOfView(), 60.0f);
  cam->SetFieldOfView(200);
  EXPECT_EQ(cam->FieldOfView(), 179.0f);
  // NaN compares false with both limits, so a plain clamp would let it through. The value has to
  // remain 179.
  cam->SetFieldOfView(std::nanf(""));
  EXPECT_EQ(cam->FieldOfView(), 179.0f);
  cam->SetFieldOfView(0);
  EXPECT_GT(cam->FieldOfView(), 0.0f);
  // The point lies exactly at the camera, where the depth is 0 and an unguarded perspective
  // division would divide by it.
  EXPECT_TRUE(std::isfinite(cam->WorldToScreenPoint({0, 0, 0}).x)) << "a point at the eye stays finite";
}

}  // namespace
