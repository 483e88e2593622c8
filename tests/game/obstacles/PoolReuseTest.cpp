/*
 * Guards object pooling against state that leaks from one level into the next. Each obstacle kind
 * is used under level A, returned to its pool and taken out again, then set beside a copy from a
 * second pool that was never used. Both get level B and run the same steps, and a short text of
 * their state has to match.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/content/CharacterContent.h"
#include "game/core/ObjectPool.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/obstacles/DoorPuzzleManager.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/gameplay/obstacles/Jumper.h"
#include "game/gameplay/obstacles/ObstacleMover.h"
#include "game/gameplay/obstacles/Seesaw.h"
#include "game/services/SoundList.h"
#include "game/services/SoundManager.h"
#include "tests/game/obstacles/ObstacleFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::GameObject;
using engine::Vector3;

namespace {

using P = ObstaclePaths;

// One object kind: how a level uses it, and what of it must look fresh in the next level.
struct Kind {
  // `play` may be null for a kind that moves by itself. `state` should mention just what has to
  // match, because the two strings are compared whole.
  const char* path;
  const char* levelA;
  const char* levelB;
  std::function<void(GameObject&, Interactor&)> play;
  std::function<std::string(GameObject&)> state;
};

// Rounding to hundredths keeps tiny float differences out of the text comparison: 1.2345 becomes
// 1.23.
std::string Fmt(float v) { return std::to_string(std::round(v * 100) / 100); }

// A copy handed out again, in a level built with "destroy_pool" false or in a recycled endless-run segment,
// equals a fresh copy given the same level data.
TEST(PoolReuse, AReusedObstacleEqualsAFreshCopy) {
  const Kind kinds[] = {
      {P::kSlider, R"({"_o":4,"_s":2})", R"({"_o":2,"_s":1})", nullptr,
       [](GameObject& go) {
         auto* mover = go.GetComponentInChildren<ObstacleMover>();
         // Measured from the parent, so the result is the slider's progress and not its place in
         // the level.
         return Fmt(mover->transform()->Position().x - go.transform()->Position().x);
       }},
      {P::kJumpRamp, R"({"p":{"x":0,"y":0.5,"z":12},"y":5})", "",
       [](GameObject& go, Interactor& sensor) { go.GetComponent<Jumper>()->OnInteracted(sensor); },
       [](GameObject& go) { return Fmt(go.GetComponent<Jumper>()->CachedForwardSpeed()); }},
      {P::kDoorPuzzle,
       R"({"_p":true,"_d":[{"_k":0},{"_k":1}],"_b":[{"_k":0}],"_bc":[{"position":{"x":1,"y":0,"z":0}}]})", "",
       [](GameObject& go, Interactor& sensor) { go.GetComponent<DoorPuzzleManager>()->buttons[0]->OnInteracted(sensor); },
       [](GameObject& go) {
         auto* puzzle = go.GetComponent<DoorPuzzleManager>();
         return std::to_string(puzzle->doors.size()) + " doors, " + std::to_string(puzzle->buttons.size()) +
                " buttons, " + std::to_string(go.transform()->ChildCount()) + " children, pusher " +
                std::to_string(puzzle->pusher->ActiveSelf());
       }},
      {P::kSeesaw, "", "", [](GameObject& go, Interactor& sensor) { go.GetComponent<Seesaw>()->OnInteracted(sensor); },
       [](GameObject& go) { return std::to_string(go.GetComponent<Seesaw>()->IsInteractable()); }},
  };
  for (const Kind& kind : kinds) {
    ObstacleScene s;
    RegisterCharacterContent();
    SoundList::RegisterAssets();
    GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    const auto* character = engine::Resources::Load<engine::Template>(CharacterPaths::kCharacter);
    Interactor& sensor =
        *engine::Instantiate(*character, Vector3{0, 0.5f, 0}, engine::Quaternion::Identity())->GetComponentInChildren<Interactor>();
    sensor.CharacterController()->ForwardCacheSpeed = 6;
    const auto* tpl = engine::Resources::Load<engine::Template>(kind.path);
    GameObject* pools = GameObject::Create("Pools");
    // With a single pool the second copy could be a used one too; two pools keep the fresh copy
    // free of any history.
    ObjectPool reused, fresh;
    reused.InitPool(tpl, pools->transform());
    fresh.InitPool(tpl, pools->transform());

    // An empty string skips loading, so the object keeps whatever its reset left behind.
    auto place = [](GameObject& go, Vector3 at, const char* data) {
      go.transform()->SetPosition(at);
      if (*data)
        if (auto* saver = go.GetComponentInChildren<ISaver>()) saver->LoadData(data);
    };
    GameObject* first = reused.GetObject();
    place(*first, {0, 0, 10}, kind.levelA);
    s.hw.Step(30);
    if (kind.play) kind.play(*first, sensor);
    // These 60 steps are 1.2 s, shorter than the ramp's flight of about 2 s, so the ramp goes back
    // to the pool in the middle of a throw.
    s.hw.Step(60);
    reused.ReturnToPool(*first);
    s.hw.Step();

    // The run speed differs from level A, so a 6 remembered by the ramp cannot pass for a value of
    // the new level.
    sensor.CharacterController()->ForwardCacheSpeed = 3;
    GameObject* again = reused.GetObject();
    // Without this check a pool that handed out another object would make the comparison
    // meaningless.
    ASSERT_EQ(again, first) << kind.path;
    place(*again, {-1, 0, 40}, kind.levelB);
    GameObject* copy = fresh.GetObject();
    place(*copy, {-1, 0, 40}, kind.levelB);
    // Both copies move through the same 25 steps: with offset 2 and speed 1 the slider should be
    // 0.5 along its path in each.
    s.hw.Step(25);
    EXPECT_EQ(kind.state(*again), kind.state(*copy)) << kind.path;
  }
}

}  // namespace
