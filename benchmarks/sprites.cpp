// Loading and rasterising every sprite of the shipped sprite table (icons, frames, item and model pictures) into
// the one atlas, at the scales of a 720x1280 window (2/3) and of a full-size one (1); headless, no pixels.
#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "game/content/SpriteContent.h"
#include "tests/support/HeadlessWorld.h"

namespace {

void BM_RasteriseEverySprite(benchmark::State& state) {
  engine::test::HeadlessWorld hw;
  pruxa::RegisterSpriteContent();
  const auto& entries = engine::SpriteAtlas::Registered();
  const float scale = static_cast<float>(state.range(0)) / 300.0f;
  int width = 0, height = 0;
  for (auto _ : state) {
    const engine::SpriteAtlas atlas(entries, engine::Resources::Root(), scale);
    width = atlas.Texture()->Width();
    height = atlas.Texture()->Height();
    benchmark::DoNotOptimize(atlas.Texture()->Pixels().data());
  }
  state.counters["sprites"] = static_cast<double>(entries.size());
  state.counters["atlas_w"] = width;
  state.counters["atlas_h"] = height;
  state.counters["atlas_MB"] = static_cast<double>(width) * height * 4 / (1024.0 * 1024.0);
}
// Scale in three-hundredths: 0 headless, 200 a 720x1280 window, 300 a 1080x1920 one.
BENCHMARK(BM_RasteriseEverySprite)->Arg(0)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
