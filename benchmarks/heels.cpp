// A frame with the character carrying two 40-piece heel columns (the feet opening runs every frame).
#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/content/CharacterContent.h"
#include "game/content/LevelContent.h"
#include "game/gameplay/heels/HeelEffectController.h"
#include "tests/support/HeadlessWorld.h"

using namespace pruxa;

namespace {

// Builds the character from its registered template, extends its heels to 40 and times whole world
// steps, so the figure covers everything in the frame and not the heels alone.
void BM_FrameWithTwoFortyPieceColumns(benchmark::State& state) {
  engine::test::HeadlessWorld hw;
  engine::Log::SetStderrEnabled(false);
  // Registered before the Load below, which looks the character template up by path.
  RegisterLevelContent();
  RegisterCharacterContent();
  const engine::Template* character = engine::Resources::Load<engine::Template>(CharacterPaths::kCharacter);
  engine::GameObject* go = engine::Instantiate(*character, {0, 0.5f, 0}, engine::Quaternion::Identity());
  auto* heels = go->GetComponent<HeelEffectController>();
  hw.Step();
  heels->ExtendHeelsInstant(40);
  // Stepping once more before the loop keeps the first frame after the extension out of the
  // timing.
  hw.Step();
  for (auto _ : state) hw.world().Step(engine::test::HeadlessWorld::kFrame);
  state.counters["pieces"] = heels->PieceCount();
}
BENCHMARK(BM_FrameWithTwoFortyPieceColumns);

}  // namespace
