// Switching between two rooms with their templates still held (warm) or read again each time (cold), and a
// level-up that grows 30 room items, stepped until the tweens end.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/PrimitivePart.h"
#include "game/content/RoomContent.h"
#include "game/core/AssetAddressLoader.h"
#include "game/shop/rooms/RoomItem.h"
#include "game/shop/rooms/RoomManager.h"
#include "tests/support/HeadlessWorld.h"

using namespace pruxa;

namespace {

constexpr RoomId kRooms[] = {RoomId::Room_Emma, RoomId::Room_Anna};

void Switch(benchmark::State& state, bool warm) {
  engine::test::HeadlessWorld hw;
  RegisterRoomContent();
  auto* rooms = engine::GameObject::Create("RoomManager")->AddComponent<RoomManager>();
  // A second holder of each template keeps it loaded between visits.
  std::vector<std::shared_ptr<AssetAddressLoader<engine::Template>>> held;
  if (warm)
    for (RoomId id : kRooms) {
      held.push_back(AssetAddressLoader<engine::Template>::Create());
      held.back()->AddressAtRef(rooms->RoomSoList.Get()->Find(id)->RoomController).Load();
    }
  hw.Step(3);
  int next = 0;
  for (auto _ : state) {
    const RoomId id = kRooms[next++ % 2];
    rooms->SetRoom(id, 5, false, false);
    hw.StepUntil([&] { return rooms->GetActiveRoom() && rooms->GetActiveRoom()->RoomId == id; }, 10);
  }
  for (auto& loader : held) loader->Release();
}

void BM_RoomSwitchWarm(benchmark::State& state) { Switch(state, true); }
void BM_RoomSwitchCold(benchmark::State& state) { Switch(state, false); }
BENCHMARK(BM_RoomSwitchWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomSwitchCold)->Unit(benchmark::kMillisecond);

// 30 items of two pieces each, all shown by one level and none by the other.
void BM_LevelUpThirtyItems(benchmark::State& state) {
  engine::test::HeadlessWorld hw;
  RegisterRoomContent();
  engine::GameObject* root = engine::GameObject::Create("Room");
  auto* room = root->AddComponent<RoomController>();
  RoomLevelSerializable empty{{}, 1}, full{{}, 2};
  for (int i = 0; i < 30; ++i) {
    const std::string id = "Item" + std::to_string(i);
    engine::GameObject* item = engine::GameObject::Create(id, root->transform());
    item->AddComponent<RoomItem>()->ItemIdentifier = id;
    AddPart(*item, "Base", engine::PrimitiveType::Cube, {0, 0.5f, 0}, {0.5f, 1, 0.5f}, "Materials/Rooms/Pot");
    AddPart(*item, "Top", engine::PrimitiveType::Sphere, {0, 1.2f, 0}, {0.5f, 0.5f, 0.5f}, "Materials/Rooms/Plant");
    full.levelItems.push_back(id);
  }
  room->SetComponents();
  for (auto _ : state) {
    state.PauseTiming();
    room->SetLevel(&empty, 0.5f, false, true);
    state.ResumeTiming();
    room->SetLevel(&full, 0.5f, false, false);
    hw.StepSeconds(0.55f);
  }
}
BENCHMARK(BM_LevelUpThirtyItems)->Unit(benchmark::kMillisecond);

}  // namespace
