// The fail pose on the assembled game: she misses every heel, trips at the hurdle and falls loose; her limbs
// stay joined to her body, her shoes on her legs and her head on her neck.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/playthrough/PlaythroughFixture.h"

namespace pruxa::test {
namespace {

using engine::Vector3;

TEST_F(Playthrough, InTheFailPoseHerLimbsStayJoined) {
  using engine::PointerType;
  Launch({{1.0, PointerType::Down, 540, 900}, {1.05, PointerType::Up, 540, 900},
          {2.0, PointerType::Down, 540, 900}, {2.1, PointerType::Move, 502, 900},
          {2.2, PointerType::Move, 465, 900}, {2.4, PointerType::Up, 465, 900}});
  ASSERT_TRUE(hw.StepUntil([&] { return Game().IsLevelStarted(); }, 120));
  ASSERT_TRUE(hw.StepUntil([&] { return !Game().IsPlaying; }, kRunFrames)) << "she fails at the hurdle";
  engine::Transform& model = *Character()->transform()->Find("Model");
  hw.Step();

  // Each pin's point, in the body it hangs from, as the fail found it.
  std::map<std::string, Vector3> pinned;
  auto joints = Character()->GetComponentsInChildren<engine::Joint>(true);
  ASSERT_FALSE(joints.empty()) << "the ragdoll's limbs";
  for (engine::Joint* j : joints) {
    ASSERT_TRUE(j->Enabled()) << j->gameObject()->Name();
    const Vector3 at = j->transform()->TransformPoint(j->Anchor());
    pinned[j->gameObject()->Name()] = j->ConnectedBody()->transform()->InverseTransformPoint(at);
  }
  float moved = 0;
  const Vector3 legStart = model.Find("LegL")->Position();
  for (int frame = 0; frame < 180; ++frame) {
    hw.Step();
    for (engine::Joint* j : joints) {
      const Vector3 limb = j->transform()->TransformPoint(j->Anchor());
      const Vector3 body = j->ConnectedBody()->transform()->TransformPoint(pinned[j->gameObject()->Name()]);
      // The pin gives a little under the push and the swing, never the limb's own half length.
      ASSERT_LT(Vector3::Distance(limb, body), 0.2f) << j->gameObject()->Name() << " came off at frame " << frame;
    }
    for (const char* side : {"L", "R"}) {
      engine::Transform* leg = model.Find(std::string("Leg") + side);
      engine::Transform* shoe = leg->Find(std::string("Shoe") + side);
      ASSERT_NE(shoe, nullptr) << "the shoe hangs on its leg";
      // The shoe's top stays at the leg's foot end.
      const Vector3 foot = leg->TransformPoint({0, -0.5f, 0});
      ASSERT_LT(Vector3::Distance(shoe->Position(), foot), 0.1f) << side << " at frame " << frame;
    }
    engine::Transform* head = model.Find("Spine/Head");
    engine::Transform* neck = model.Find("Spine/Neck");
    ASSERT_TRUE(head && neck);
    const float gap = Vector3::Distance(head->TransformPoint({0, -0.5f, 0}), neck->TransformPoint({0, 0.5f, 0}));
    ASSERT_LT(gap, 0.05f) << "the head sits on the neck at frame " << frame;
    moved = std::max(moved, Vector3::Distance(model.Find("LegL")->Position(), legStart));
  }
  EXPECT_GT(moved, 0.02f) << "the legs hang loose";
  EXPECT_EQ(hw.log().Count(engine::LogLevel::Error, "not finite"), 0);
}

}  // namespace
}  // namespace pruxa::test
