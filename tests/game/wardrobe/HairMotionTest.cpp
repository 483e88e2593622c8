#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/content/WardrobeContent.h"
#include "engine/core/Transform.h"
#include "game/core/VurnGameManager.h"
#include "game/shop/wardrobe/GravitySetter.h"
#include "game/shop/wardrobe/VurnDampedTransform.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

void Near(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A bone one unit behind its target, both unturned; made switched off so it takes its offset once wired.
struct Chain {
  engine::test::HeadlessWorld hw;
  GameObject* target = GameObject::Create("Target");
  GameObject* bone = GameObject::Create("Bone");
  VurnDampedTransform* damped = nullptr;
  Chain() {
    target->transform()->SetPosition({0, 1, 0});
    bone->transform()->SetPosition({0, 1, -1});
    bone->SetActive(false);
    damped = bone->AddComponent<VurnDampedTransform>();
    damped->TargetTransform = target->transform();
    damped->PositionPercentLimit = 0.2f;
    bone->SetActive(true);
  }
};

// On the first frame the previous pose is all zero: the bone moves 5 % toward the origin plus its offset.
TEST(HairMotion, TheFirstFrameTrailsAZeroPoseWithinTheLimit) {
  Chain c;
  c.hw.Step();
  Near(c.bone->transform()->Position(), {0, 0.95f, -1});
  EXPECT_NEAR(Quaternion::Angle(c.bone->transform()->Rotation(), Quaternion::Identity()), 0, 1e-3f);
  c.hw.Step(200);
  Near(c.bone->transform()->Position(), {0, 1, -1});
}

// A target that jumps far in one frame pulls the bone no farther than the stretch limit, along the offset.
TEST(HairMotion, AJumpingTargetHoldsTheBoneAtTheStretchLimit) {
  Chain c;
  c.hw.Step(200);
  c.target->transform()->SetPosition({0, 1, 10});
  c.hw.Step();
  const Vector3 d = c.bone->transform()->Position() - c.target->transform()->Position();
  EXPECT_NEAR(d.Magnitude(), 1.2f, 1e-4f);
  EXPECT_LT(d.z, -1.1f) << "behind the target";
}

// During a level the bone turns back to its first world rotation; a fail and a win both switch that off and
// ease the bone back into its pose in 0.2 s.
TEST(HairMotion, GravityHoldsDuringALevelAndEasesBackOnFailAndOnWin) {
  for (const bool fail : {true, false}) {
    SCOPED_TRACE(fail ? "fail" : "win");
    engine::test::HeadlessWorld hw;
    GameObject* bone = GameObject::Create("Bone.001");
    auto* gravity = bone->AddComponent<GravitySetter>();
    const Quaternion pose = Quaternion::Identity();
    hw.Step();
    bone->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    hw.Step(5);
    EXPECT_NEAR(Quaternion::Angle(bone->transform()->Rotation(), pose), 90, 1e-3f) << "outside a level it keeps";
    VurnGameManager::OnLevelStart.Raise();
    EXPECT_TRUE(gravity->Active());
    hw.Step(30);
    const float held = Quaternion::Angle(bone->transform()->Rotation(), pose);
    EXPECT_LT(held, 30.0f);
    EXPECT_GT(held, 1.0f);
    bone->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 60));
    (fail ? VurnGameManager::OnLevelFail : VurnGameManager::OnLevelComplete).Raise();
    EXPECT_FALSE(gravity->Active());
    hw.StepSeconds(0.1f);
    const float midway = Quaternion::Angle(bone->transform()->LocalRotation(), pose);
    EXPECT_GT(midway, 1.0f);
    EXPECT_LT(midway, 59.0f);
    hw.StepSeconds(0.12f);
    EXPECT_NEAR(Quaternion::Angle(bone->transform()->LocalRotation(), pose), 0, 0.05f) << "back in its pose";
  }
}

}  // namespace
}  // namespace pruxa::test

namespace pruxa::test {
namespace {

// A shipped hair style: its strands hang from a still first bone and keep their spacing while she turns.
TEST(HairMotion, AShippedStyleTrailsItsHeadAndKeepsItsStrandsApart) {
  engine::test::HeadlessWorld hw;
  RegisterWardrobeContent();
  const engine::Template* ponytail = engine::Resources::Load<engine::Template>("Wardrobe/HairTemplates/ponytail/4003");
  ASSERT_NE(ponytail, nullptr);
  GameObject* head = GameObject::Create("Head");
  head->transform()->SetPosition({0, 1.7f, 0});
  GameObject* hair = engine::Instantiate(*ponytail, head->transform());
  engine::Transform* first = hair->transform()->Find("Bone.001");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->gameObject()->GetComponent<GravitySetter>(), nullptr);
  engine::Transform* second = first->Find("Bone.002");
  ASSERT_NE(second, nullptr);
  const float rest = Vector3::Distance(first->Position(), second->Position());
  ASSERT_GT(rest, 0.05f);
  hw.Step(120);
  EXPECT_NEAR(Vector3::Distance(first->Position(), second->Position()), rest, 0.01f) << "settled at its length";
  for (int i = 0; i < 30; ++i) {
    head->transform()->SetRotation(Quaternion::Euler(0, 3.0f * static_cast<float>(i), 0));
    hw.Step();
    EXPECT_LE(Vector3::Distance(first->Position(), second->Position()), rest * 1.2f + 1e-4f) << "frame " << i;
  }
}

}  // namespace
}  // namespace pruxa::test
