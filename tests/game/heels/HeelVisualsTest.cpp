/*
 * Runs the heel stack in a small scene: height changes on HeelController become pieces in the two
 * columns of HeelEffectController, and lost pieces move to the level object, shrink and are
 * destroyed. Further tests cover changing the item worn by the pieces, the feet rig weight and the
 * particles that move down with the stack. Time passes through the headless world, so the checks
 * depend on the order of height changes and steps. The scenes set the static GameManager::Instance
 * and RemoteConfig state, which their destructors reset.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/content/HeelPieceContent.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/heels/HeelEffectController.h"
#include "game/gameplay/heels/HeelParticleController.h"
#include "game/services/SoundManager.h"
#include "game/shop/ShopExtension.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa {
namespace {

using engine::GameObject;

// Redeclares the method as public so that a test can clear the level in the middle of a shrink.
class LevelClearingGame : public GameManager {
 public:
  using GameManager::ClearDefaultParent;
};

struct HeelScene {
  // Declared first, so the world exists before the constructor creates objects and is destroyed
  // after the other members.
  engine::test::HeadlessWorld hw;
  LevelClearingGame* game = nullptr;
  HeelController* heel = nullptr;
  HeelEffectController* effect = nullptr;

  HeelScene() {
    GameObject* gameObject = GameObject::Create("Game");
    gameObject->SetActive(false);
    game = gameObject->AddComponent<LevelClearingGame>();
    game->DefaultParent = GameObject::Create("Level")->transform();
    GameManager::Instance = game;
    GameObject::Create("Sound")->AddComponent<SoundManager>();

    GameObject* character = GameObject::Create("Character");
    heel = character->AddComponent<HeelController>();
    effect = character->AddComponent<HeelEffectController>();
    effect->FeetOpeningRig = GameObject::Create("Rig", character->transform())->AddComponent<engine::Rig>();
    for (float side : {-1.0f, 1.0f}) {
      GameObject* shoe = GameObject::Create("Shoe", character->transform());
      shoe->transform()->SetLocalPosition({side * 0.1f, 0, 0});
      Stackable column;
      column.StackableParent = shoe->transform();
      column.StackableTemplate = &HeelPieceTemplate(side < 0 ? Direction::Left : Direction::Right);
      effect->StackableHeels.push_back(std::move(column));
    }
    hw.Step();
  }
  // The instance is static and would otherwise point at this scene's manager after the scene is
  // gone.
  ~HeelScene() { GameManager::Instance = nullptr; }

  static ItemId Skin(const engine::Ref<GameObject>& piece) { return piece->GetComponentInChildren<ShopExtension>()->ItemId; }
  int Reskinned(const Stackable& column, ItemId item) const {
    int n = 0;
    for (const auto& piece : column.Stack) n += Skin(piece) == item;
    return n;
  }
  static int HeelBreaks() {
    int n = 0;
    for (const auto& e : engine::AudioSystem::Recorded()) n += e.clip == "HeelBreak" && e.action == "play";
    return n;
  }
};

TEST(HeelPieces, GainsHangEachPieceOneStepLowerAndLossesDropTheLowest) {
  HeelScene s;
  s.heel->AddHeight(3);
  for (const Stackable& column : s.effect->StackableHeels) {
    ASSERT_EQ(column.Stack.size(), 3u);
    const engine::Vector3 shoe = column.StackableParent->Position();
    for (int i = 0; i < 3; ++i) {
      // Piece i hangs 1.035 * i below the shoe: 0, 1.035 and 2.07 for the three pieces.
      EXPECT_NEAR(column.Stack[i]->transform()->Position().y, shoe.y - 1.035f * i, 1e-4f);
      EXPECT_NEAR(column.Stack[i]->transform()->Position().x, shoe.x, 1e-4f);
    }
    EXPECT_NEAR(column.Stack.back()->transform()->Position().y, shoe.y - 2.07f, 1e-4f);
  }
  s.hw.StepSeconds(0.4f);
  EXPECT_NEAR(s.effect->StackableHeels[0].Stack[2]->transform()->LocalScale().y, 0.01f, 1e-6f) << "grown";

  // These references turn false once their object is destroyed, which the end of the test relies
  // on.
  const engine::Ref<GameObject> kept = s.effect->StackableHeels[0].Stack[0];
  const engine::Ref<GameObject> lowest = s.effect->StackableHeels[0].Stack[2];
  const int breaksBefore = s.HeelBreaks();
  s.heel->RemoveHeight(2);
  EXPECT_EQ(s.HeelBreaks() - breaksBefore, 1) << "one sound for both columns";
  for (const Stackable& column : s.effect->StackableHeels) {
    ASSERT_EQ(column.Stack.size(), 1u);
    EXPECT_NEAR(column.Height, 1.035f, 1e-5f);
  }
  EXPECT_EQ(s.effect->StackableHeels[0].Stack[0], kept);
  ASSERT_TRUE(lowest);
  EXPECT_EQ(lowest->transform()->Parent(), s.game->DefaultParent.Get());
  EXPECT_NE(lowest->GetComponent<engine::Rigidbody>(), nullptr);
  // 3.9 s is just inside the 4 s wait, and 5.2 s in total is past the shrink that follows it.
  s.hw.StepSeconds(3.9f);
  ASSERT_TRUE(lowest);
  EXPECT_GT(lowest->transform()->LocalScale().x, 0.99f) << "whole until the 4 s wait ends";
  s.hw.StepSeconds(1.3f);
  EXPECT_FALSE(lowest) << "destroyed after its shrink";
  EXPECT_TRUE(kept);
}

TEST(HeelPieces, ACheckpointStackAppearsAtOnce) {
  HeelScene s;
  s.heel->AddCheckpointHeight(5);
  for (const Stackable& column : s.effect->StackableHeels) {
    ASSERT_EQ(column.Stack.size(), 5u);
    for (const auto& piece : column.Stack) {
      EXPECT_FLOAT_EQ(piece->transform()->LocalScale().y, 0.01f);
      EXPECT_FALSE(engine::Tweens::IsTweening(*piece->transform()));
    }
  }
  EXPECT_EQ(s.effect->PieceCount(), 5);
}

TEST(HeelPieces, BreakingMorePiecesThanAColumnHoldsEmptiesIt) {
  HeelScene s;
  s.heel->AddHeight(2);
  Stackable& column = s.effect->StackableHeels[0];
  // Called on the column directly, past the controller. Subtracting three steps from a stack of
  // two would leave the height at -1.035 and hang the next piece above the shoe.
  column.RemoveStack(3);
  EXPECT_TRUE(column.Stack.empty());
  EXPECT_NEAR(column.Height, 0, 1e-6f) << "the next piece goes right under the shoe again";
  column.AddStackInstant(ItemType::HEELS, ItemId::ShopItem_13);
  EXPECT_NEAR(column.Stack[0]->transform()->Position().y, column.StackableParent->Position().y, 1e-5f);
}

TEST(HeelPieces, AddedAndBrokenInOneMomentStopsGrowing) {
  HeelScene s;
  s.heel->AddHeight(1);
  const engine::Ref<GameObject> piece = s.effect->StackableHeels[0].Stack[0];
  s.heel->RemoveHeight(1);
  const float y = piece->transform()->LocalScale().y;
  // One second is long enough for growth to end but lies within the 4 s wait before the shrink, so
  // a changed scale would point to a growth tween still running.
  s.hw.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(piece->transform()->LocalScale().y, y);
}

TEST(HeelPieces, APieceClearedWithTheLevelMidShrinkIsNeverTouchedAgain) {
  HeelScene s;
  s.heel->AddHeight(2);
  s.heel->RemoveHeight(2);
  const engine::Ref<GameObject> dropped = s.game->DefaultParent->GetChild(0)->gameObject();
  // 4.5 s falls inside the shrink, between the 4 s wait and the 5.2 s by which an undisturbed
  // piece is gone. The later 2 s run past that end with the piece already destroyed.
  s.hw.StepSeconds(4.5f);
  ASSERT_TRUE(dropped);
  s.game->ClearDefaultParent();
  s.hw.Step();
  EXPECT_FALSE(dropped);
  s.hw.StepSeconds(2.0f);
  EXPECT_EQ(s.game->DefaultParent->ChildCount(), 0);
}

TEST(HeelReskin, AnimatedReskinChangesOnePiecePerThreeTenthsOfASecond) {
  HeelScene s;
  s.heel->AddCheckpointHeight(4);
  s.effect->SetExtensionId(ItemType::HEELS, ItemId::ShopItem_15, false);
  EXPECT_EQ(s.effect->CurrentItemId(), ItemId::ShopItem_15);
  // The steps add up to 0, 0.15, 0.45, 0.75 and 1.05 s, while pieces change at 0, 0.3, 0.6 and 0.9
  // s. Sampling between the changes keeps frame rounding out of the result.
  const struct { float step; int changed; } timeline[] = {{0, 1}, {0.15f, 1}, {0.3f, 2}, {0.3f, 3}, {0.3f, 4}};
  float t = 0;
  for (const auto& row : timeline) {
    s.hw.StepSeconds(row.step);
    t += row.step;
    for (const Stackable& column : s.effect->StackableHeels) {
      EXPECT_EQ(s.Reskinned(column, ItemId::ShopItem_15), row.changed) << "at " << t << " s";
      EXPECT_EQ(HeelScene::Skin(column.Stack[row.changed - 1]), ItemId::ShopItem_15) << "from the shoe down";
    }
  }
}

TEST(HeelReskin, InstantReskinChangesEveryPieceAndNewPiecesWearTheItem) {
  HeelScene s;
  s.heel->AddHeight(3);
  s.effect->SetExtensionId(ItemType::HEELS, ItemId::ShopItem_13, true);
  for (const Stackable& column : s.effect->StackableHeels) EXPECT_EQ(s.Reskinned(column, ItemId::ShopItem_13), 3);
  s.heel->AddHeight(1);
  EXPECT_EQ(HeelScene::Skin(s.effect->StackableHeels[1].Stack[3]), ItemId::ShopItem_13);
}

TEST(HeelReskin, ABreakDuringTheRoutineLeavesTheBrokenPiecesAlone) {
  HeelScene s;
  s.heel->AddCheckpointHeight(4);
  // Copied before the break, because RemoveHeight takes these pieces out of the stack.
  std::vector<engine::Ref<GameObject>> lower(s.effect->StackableHeels[0].Stack.begin() + 1,
                                             s.effect->StackableHeels[0].Stack.end());
  s.effect->SetExtensionId(ItemType::HEELS, ItemId::ShopItem_15, false);
  s.hw.StepSeconds(0.15f);
  s.heel->RemoveHeight(3);
  // Together with the 0.15 s before, this outlasts the 0.9 s the routine needs for four pieces,
  // yet the broken ones still exist within their 4 s wait and can be inspected.
  s.hw.StepSeconds(1.5f);
  for (const Stackable& column : s.effect->StackableHeels) {
    ASSERT_EQ(column.Stack.size(), 1u);
    EXPECT_EQ(HeelScene::Skin(column.Stack[0]), ItemId::ShopItem_15);
  }
  for (const auto& piece : lower) EXPECT_NE(HeelScene::Skin(piece), ItemId::ShopItem_15) << "broken off first";
  s.heel->AddHeight(2);
  s.hw.StepSeconds(6.0f);
  for (const auto& piece : lower) EXPECT_FALSE(piece);
}

TEST(FeetOpening, WeightFollowsTheStackAndAResetLastsOneFrame) {
  HeelScene s;
  s.effect->HeelOpeningMultiplier = 4;
  // The weight is 1 - exp(-height / multiplier): with multiplier 4, height 4 gives about 0.632 and
  // height 8 about 0.865, so it nears 1 as the stack grows.
  const struct { int height; float weight; } table[] = {{0, 0}, {4, 1 - std::exp(-1.0f)}, {8, 1 - std::exp(-2.0f)}};
  for (const auto& row : table) {
    s.heel->Height = row.height;
    s.hw.Step();
    EXPECT_NEAR(s.effect->FeetOpeningRig->Weight(), row.weight, 1e-5f) << row.height;
    EXPECT_NEAR(s.effect->IkWeight(), row.weight, 1e-5f);
  }
  s.heel->AddHeight(0);
  s.effect->ResetFeetOpening();
  EXPECT_FLOAT_EQ(s.effect->FeetOpeningRig->Weight(), 0);
  s.hw.Step();
  EXPECT_NEAR(s.effect->FeetOpeningRig->Weight(), 1 - std::exp(-2.0f), 1e-5f) << "the next frame undoes the reset";
}

// Keys and values are parallel arrays, and the key carries the running application version.
// ASSERT_TRUE needs a function that returns void, so the load cannot be written straight into the
// scene's constructor.
void RemoteParticles(const char* value) {
  nlohmann::json doc = {{"tag", "t1"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  doc["data"]["keys"].push_back(std::string("heel_particles_enabled_v") + engine::Application::Version());
  doc["data"]["values"].push_back(value);
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump()));
}

struct ParticleScene : HeelScene {
  engine::Ref<engine::Transform> particle;
  engine::Ref<HeelParticleController> controller;
  explicit ParticleScene(const char* remote) {
    RemoteParticles(remote);
    GameObject* model = GameObject::Create("Model", heel->transform());
    particle = GameObject::Create("Sparks", model->transform())->transform();
    // The model is inactive while the fields are filled in, so the controller first runs with its
    // particle and scale set. The remote value is loaded before that, since it decides whether the
    // controller stays.
    model->SetActive(false);
    auto* c = model->AddComponent<HeelParticleController>();
    c->Particles.push_back(particle);
    c->ModelScaleNormalizer = 0.5f;
    controller = c;
    model->SetActive(true);
    hw.Step();
  }
  ~ParticleScene() { RemoteConfig::GetInstance().Clear(); }
};

TEST(HeelParticles, TheyFollowTheStackDown) {
  ParticleScene s("true");
  ASSERT_TRUE(s.controller);
  s.heel->AddHeight(3);
  s.hw.StepSeconds(0.4f);
  // 3 steps of height times the normalizer 0.5 is 1.5 down.
  EXPECT_NEAR(s.particle->LocalPosition().y, -1.5f, 1e-4f);
}

TEST(HeelParticles, SwitchedOffRemotelyTheyStayOff) {
  ParticleScene s("false");
  // With the switch off the controller is gone and the particle object is inactive, so adding
  // height moves nothing.
  EXPECT_FALSE(s.controller);
  EXPECT_FALSE(s.particle->gameObject()->ActiveSelf());
  s.heel->AddHeight(3);
  s.hw.StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(s.particle->LocalPosition().y, 0);
  EXPECT_FALSE(s.particle->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace pruxa
