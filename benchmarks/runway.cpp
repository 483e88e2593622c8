// One simulated minute of a runway level with the character: walking, steering, climbing steps and passing
// walls, headless. The counter x_realtime is simulated seconds per real second.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/content/CharacterContent.h"
#include "game/content/LevelContent.h"
#include "game/content/RunwayContent.h"
#include "game/core/GameManager.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/finish/GameStateController.h"
#include "game/gameplay/heels/HeelController.h"
#include "tests/support/HeadlessWorld.h"

using namespace pruxa;
using engine::GameObject;
using engine::Quaternion;
using engine::Resources;
using engine::Template;
using engine::Vector2;

namespace {

constexpr float kMinute = 60;
constexpr int kSegments = 48;  // 480 units: a minute at the fastest table speed

// The empty Start keeps the base class's start-up from running; Level sets the playing state
// itself.
struct StandInGameManager : GameManager {
  void Start() override {}
};

// A path that yields no template places nothing and reports nothing, so a wrong path shows only as
// a gap in the runway.
void Place(const char* path, float z) {
  if (const Template* t = Resources::Load<Template>(path)) engine::Instantiate(*t, {0, 0, z}, Quaternion::Identity());
}

// Both pointers refer to components inside the world hw owns, so they must not be used once the
// Level is gone.
struct Level {
  engine::test::HeadlessWorld hw;
  StandInGameManager* game;
  CharacterController* body;
  Level() {
    engine::Log::SetStderrEnabled(false);
    RegisterLevelContent();
    RegisterCharacterContent();
    RegisterRunwayContent();
    for (int i = 0; i < kSegments; ++i) Place(i == 0 ? "Level/Segment/Start" : "Level/Segment/Straight", i * 10.0f);
    // A climb every 40 units, alternating one and two high, and a wall between them.
    for (int i = 1; i < kSegments / 4; ++i) {
      // With i from 1 to 11, climbs stand at 40 to 440 and walls at 60 to 460, all within the 480
      // units of runway. For i = 2 that is kStep2 at 80 and kWall2 at 100.
      Place(i % 2 ? RunwayPaths::kStep1 : RunwayPaths::kStep2, i * 40.0f);
      Place(i % 2 ? RunwayPaths::kWall1 : RunwayPaths::kWall2, i * 40.0f + 20);
    }
    game = GameObject::Create("GameManager")->AddComponent<StandInGameManager>();
    GameObject::Create("GameState")->AddComponent<GameStateController>();
    const Template* character = Resources::Load<Template>(CharacterPaths::kCharacter);
    GameObject* go = engine::Instantiate(*character, {0, 0.5f, 0.175f}, Quaternion::Identity());
    body = go->GetComponent<CharacterController>();
    // The starting height of 30 is repeated in the heels_spent counter, so change both together.
    go->GetComponent<HeelController>()->AddHeight(30);
    game->IsPlaying = true;
    VurnGameManager::LevelStart();
  }
};

// Only the simulated minute is timed; each iteration builds and destroys its own level with the
// timer paused.
void BM_RunwayMinute(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_unique<Level>();
    state.ResumeTiming();
    // The player weaves: a sideways drag every two seconds, alternating sides.
    for (int second = 0; second < kMinute; second += 2) {
      // Seconds 0, 4, 8 drag right to 740 and seconds 2, 6, 10 drag left to 340, each 200 from the
      // start at 540.
      const float to = second % 4 ? 340.0f : 740.0f;
      level->hw.Drag({540, 900}, {to, 900}, 20);
      // The drag is counted as 21 frames, and the rest fills up two seconds, so 30 passes make the
      // minute.
      level->hw.StepSeconds(2 - 21 * engine::test::HeadlessWorld::kFrame);
    }
    benchmark::DoNotOptimize(level->body->Position());
    state.PauseTiming();
    // A level that ended early would leave part of the minute without play, so the run is reported
    // as an error instead of a misleadingly good time.
    if (!level->game->IsPlaying) state.SkipWithError("the level ended before the minute did");
    // Plain assignment: the reported distance and heels are those of the last iteration, not an
    // average.
    state.counters["distance"] = level->body->Position().z;
    state.counters["heels_spent"] = 30 - level->body->GetComponent<HeelController>()->Height;
    level.reset();
    state.ResumeTiming();
  }
  // The rate divides simulated by elapsed seconds: five iterations are 300 simulated seconds, so
  // finishing in 2 real seconds would show 150.
  state.counters["x_realtime"] = benchmark::Counter(kMinute * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunwayMinute)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
