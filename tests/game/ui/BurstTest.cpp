/*
 * Plays a ResourceAnimationController in a headless world and checks how many icon copies it
 * launches, where they fly and what remains once they have landed. The fixture builds the root, an
 * inactive gem icon, a target and an origin, so a test just calls Play and then steps simulated
 * time. The steps within a test add up, so changing one shifts the moment at which the later
 * checks look.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/popups/ResourceAnimationController.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

class BurstTest : public ::testing::Test {
 protected:
  BurstTest() {
    engine::GameObject* root = engine::GameObject::CreateUi("Burst");
    root->AddComponent<engine::Canvas>()->Fit();
    group = root->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    engine::GameObject* gem = engine::GameObject::CreateUi("Gem", root->transform());
    gem->AddComponent<engine::Image>();
    gem->SetActive(false);
    engine::GameObject* target = engine::GameObject::CreateUi("GemTarget", root->transform());
    target->transform()->SetPosition({900, 1800, 0});
    engine::GameObject* base = engine::GameObject::CreateUi("Base", root->transform());
    burst = root->AddComponent<ResourceAnimationController>();
    burst->Base = base->transform();
    burst->GemTransform = gem;
    burst->GemTarget = target->transform();
    origin = engine::GameObject::CreateUi("Origin", root->transform())->transform();
    origin->SetPosition({540, 900, 0});
    // At 0.02 s a frame, 0.3 s is about 15 frames, so launching one item a frame is still short of
    // 30 when the first test looks.
    hw.SetFrameTime(0.02f);
    hw.Step();
  }
  // Flying copies of the icon.
  std::vector<engine::GameObject*> Items() const {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < burst->transform()->ChildCount(); ++i) {
      engine::GameObject* go = burst->transform()->GetChild(i)->gameObject();
      // The prefix check also matches the name GemTarget, so the target is ruled out by its
      // transform and the icon being copied by its pointer.
      if (go != burst->GemTransform.Get() && go->ActiveSelf() && go->Name().rfind("Gem", 0) == 0 &&
          go->transform() != burst->GemTarget.Get())
        out.push_back(go);
    }
    return out;
  }
  // Members are built before the constructor body runs, so the world exists by the time the
  // objects are created in it.
  engine::test::HeadlessWorld hw;
  engine::CanvasGroup* group = nullptr;
  ResourceAnimationController* burst = nullptr;
  engine::Transform* origin = nullptr;
};

TEST_F(BurstTest, AtMostThirtyItemsFlyOneAfterAnother) {
  burst->Play(ResourceTypes::Gem, origin, 45, false);
  EXPECT_EQ(group->Alpha(), 1);
  hw.StepSeconds(0.3f);
  EXPECT_GT(burst->Launched(), 1);
  EXPECT_LT(burst->Launched(), 30) << "one per frame or so";
  hw.StepSeconds(1.5f);
  EXPECT_EQ(burst->Launched(), 30);
  hw.StepSeconds(2.5f);
  EXPECT_TRUE(Items().empty()) << "each item is destroyed on arrival";
}

TEST_F(BurstTest, WithoutSpreadingNothingScattersBelowTheOrigin) {
  burst->Play(ResourceTypes::Gem, origin, 3, false);
  hw.StepSeconds(0.3f);
  EXPECT_EQ(burst->Launched(), 3);
  // The origin stands at y 900; the small margin allows for float rounding.
  for (engine::GameObject* item : Items()) EXPECT_GE(item->transform()->Position().y, 900 - 1e-3f);
  hw.StepSeconds(0.35f);
  auto* target = burst->GemTarget.Get();
  hw.StepSeconds(0.9f);
  EXPECT_GT(target->LocalScale().x, 1.0f) << "the counter bounces as items arrive";
  hw.StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(target->LocalScale().x, 1.0f);
}

TEST_F(BurstTest, ZeroCountFliesNothingButShows) {
  // With a count of 0 a null origin is accepted.
  burst->Play(ResourceTypes::Gem, nullptr, 0, true);
  hw.StepSeconds(0.5f);
  EXPECT_EQ(burst->Launched(), 0);
  EXPECT_EQ(group->Alpha(), 1);
  burst->Hide();
  EXPECT_EQ(group->Alpha(), 0);
}

}  // namespace
}  // namespace pruxa::test
