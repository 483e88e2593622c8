// Dressing the runway character in a whole outfit, a skin change (which rebuilds her hair up to three times),
// and one frame of 40 damped hair bones, with the heap allocations each makes (the hair frame: none expected).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/content/GameScene.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/shop/wardrobe/ShopExtensionController.h"
#include "game/shop/wardrobe/ShopHairExtension.h"
#include "game/shop/wardrobe/VurnDampedTransform.h"
#include "tests/support/HeadlessWorld.h"
#include "benchmarks/CountingAllocator.h"


namespace {

using namespace pruxa;

// Measures time and heap allocations for changing the character's outfit, changing her skin, and
// updating chains of damped bones. The first two build the whole game world through this struct
// and call the wardrobe controller directly; the bone case needs only an empty world. Each takes
// the allocation count after its setup and hands it to Count after the loop, so setup is left out
// of the per-iteration figure.
struct Scene {
  engine::test::HeadlessWorld hw;
  ShopExtensionController* wardrobe = nullptr;
  Scene() {
    engine::Log::SetStderrEnabled(false);
    BuildGameWorld(hw.world());
    hw.Step();
    // A borrowed pointer into the world held by hw, valid only as long as this struct lives.
    wardrobe = CharacterManager::Instance->Character()->GetComponent<ShopExtensionController>();
  }
};

// Items are applied one at a time in the order written, and the plain numbers are cast to ItemId
// without a check.
void Dress(ShopExtensionController& w, std::initializer_list<std::pair<ItemType, int>> outfit) {
  for (const auto& [type, id] : outfit) w.SetExtension(type, static_cast<ItemId>(id));
}

void Count(benchmark::State& state, long before) {
  // kAvgIterations divides by the iteration count: 1200 new allocations over 100 iterations show
  // as 12. The right side is evaluated before the map entry is created, so that entry is not
  // counted.
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_FullOutfitDress(benchmark::State& state) {
  Scene s;
  bool first = true;
  const long before = allocations.load();
  for (auto _ : state) {
    // The two outfits differ in all six slots, so alternating them gives every call a new item to
    // put on.
    if (first)
      Dress(*s.wardrobe, {{ItemType::HEELS, 10}, {ItemType::BAGS, 21}, {ItemType::NECKLACE, 22},
                          {ItemType::BRACELETS, 19}, {ItemType::HATS, 20}, {ItemType::HAIR, 4001}});
    else
      Dress(*s.wardrobe, {{ItemType::HEELS, 14}, {ItemType::BAGS, 25}, {ItemType::NECKLACE, 302},
                          {ItemType::BRACELETS, 27}, {ItemType::HATS, 304}, {ItemType::HAIR, 4003}});
    first = !first;
  }
  Count(state, before);
}
BENCHMARK(BM_FullOutfitDress);

void BM_SkinChange(benchmark::State& state) {
  Scene s;
  auto* hair = CharacterManager::Instance->Character()->GetComponentInChildren<ShopHairExtension>();
  bool first = true;
  // Builds() is a running total, so the value before the loop is subtracted at the end.
  const int builds = hair->Builds();
  const long before = allocations.load();
  for (auto _ : state) {
    s.wardrobe->SetExtension(ItemType::SKIN, first ? ItemId::Emma : ItemId::Medusa);
    first = !first;
  }
  // Comes before the next counter, whose map entry would otherwise add to the allocations.
  Count(state, before);
  state.counters["hairBuilds"] =
      benchmark::Counter(static_cast<double>(hair->Builds() - builds), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SkinChange);

// Eight chains of five bones each trailing the one above, their roots swaying.
void BM_FrameOfFortyDampedBones(benchmark::State& state) {
  engine::test::HeadlessWorld hw;
  std::vector<VurnDampedTransform*> bones;
  std::vector<engine::Transform*> roots;
  for (int chain = 0; chain < 8; ++chain) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    root->transform()->SetPosition({static_cast<float>(chain), 1, 0});
    roots.push_back(root->transform());
    engine::Transform* previous = root->transform();
    for (int n = 0; n < 5; ++n) {
      engine::GameObject* bone = engine::GameObject::Create("Bone", previous);
      // The bone stays inactive while its position and target are set, so the damper first becomes
      // active with both in place.
      bone->SetActive(false);
      bone->transform()->SetLocalPosition({0, -0.1f, -0.02f});
      auto* damped = bone->AddComponent<VurnDampedTransform>();
      damped->TargetTransform = previous;
      bone->SetActive(true);
      bones.push_back(damped);
      // The next bone trails this one; only the first bone of a chain trails the root.
      previous = bone->transform();
    }
  }
  float t = 0;
  const long before = allocations.load();
  for (auto _ : state) {
    t += 1.0f / 60;
    // The roll swings between -20 and 20, starting near 1 in the first frame, so the bones always
    // have movement to follow.
    for (engine::Transform* r : roots) r->SetLocalRotation(engine::Quaternion::Euler(0, 0, 20 * std::sin(t * 3)));
    // Update is called directly, without a world step, to time the dampers alone. Bones were
    // stored from the root down, so each follows a target already moved in this frame.
    for (VurnDampedTransform* b : bones) b->Update();
  }
  Count(state, before);
  state.counters["bones"] = static_cast<double>(bones.size());
}
BENCHMARK(BM_FrameOfFortyDampedBones);

}  // namespace
