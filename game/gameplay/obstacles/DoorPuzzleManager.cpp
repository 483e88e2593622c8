/*
 * Builds the puzzle's barricades, doors and buttons from level data, and writes the current layout
 * back out as JSON. Each built button reports its colour to CheckDoors, which opens the doors of
 * that colour. Loading adds to what is there, so ResetObject has to run between two loads; it
 * destroys the built copies and leaves authored doors and buttons in their lists.
 */
#include "game/gameplay/obstacles/DoorPuzzleManager.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/gameplay/pickups/LevelData.h"

namespace pruxa {

namespace {
template <class T>
void DropBuilt(std::vector<engine::Ref<T>>& list) {
  // A destroyed object can still be reachable through its Ref until the engine removes it, so the
  // pending flag is tested as well as null.
  std::erase_if(list, [](const engine::Ref<T>& r) { return !r || r->gameObject()->IsPendingDestroy(); });
}
}  // namespace

// Keeps the authored visibility, which LoadData overwrites and ResetObject restores; it has to be
// read before the first load.
void DoorPuzzleManager::Awake() { pusherShown_ = pusher && pusher->ActiveSelf(); }

void DoorPuzzleManager::ResetObject() {
  for (auto& go : built_)
    if (go && !go->IsPendingDestroy()) engine::Destroy(*go.Get());
  built_.clear();
  // Runs after the Destroy calls above, because the filter goes by the pending flag they set.
  DropBuilt(doors);
  DropBuilt(buttons);
  if (pusher) pusher->SetActive(pusherShown_);
}

engine::GameObject* DoorPuzzleManager::Build(const engine::Template* tpl, const TransformSerializable& pose) {
  if (!tpl) return nullptr;
  engine::GameObject* copy = engine::Instantiate(*tpl, transform());
  // The copy is a child of this object but is posed in world space, so moving the manager does not
  // shift where saved poses land.
  pose.Apply(*copy->transform(), Space::World);
  built_.push_back(copy);
  return copy;
}

void DoorPuzzleManager::LoadData(const std::string& data) {
  const PuzzleData d = LevelData::Read<PuzzleData>(data, "DoorPuzzleManager on " + gameObject()->Name());
  if (pusher) pusher->SetActive(d.PusherActive);
  SpawnBarricades(d);
  SpawnDoors(d);
  SpawnButtons(d);
}

void DoorPuzzleManager::SpawnBarricades(const PuzzleData& data) {
  for (const TransformSerializable& pose : data.BarricadeDatas) Build(barricadeTemplate, pose);
}

void DoorPuzzleManager::SpawnDoors(const PuzzleData& data) {
  for (const DoorData& entry : data.DoorDatas) {
    engine::GameObject* copy = Build(doorTemplate, entry.Transform);
    DoorController* door = copy ? copy->GetComponentInChildren<DoorController>(true) : nullptr;
    // A copy without a door component is not listed for opening, but it stays in built_ and is
    // removed on reset.
    if (!door) continue;
    door->UpdateColor(ColorOf(entry.ColorKey));
    doors.push_back(door);
  }
}

void DoorPuzzleManager::SpawnButtons(const PuzzleData& data) {
  // The callback holds a Ref instead of a raw this, so a button pressed after the manager is gone
  // does nothing.
  engine::Ref<DoorPuzzleManager> self(this);
  for (const ButtonData& entry : data.ButtonDatas) {
    engine::GameObject* copy = Build(buttonTemplate, entry.Transform);
    DoorButtonController* button = copy ? copy->GetComponentInChildren<DoorButtonController>(true) : nullptr;
    if (!button) continue;
    button->UpdateColor(ColorOf(entry.ColorKey));
    button->SetOnPressed([self](DoorColor* color) {
      if (self) self->CheckDoors(color);
    });
    buttons.push_back(button);
  }
}

void DoorPuzzleManager::CheckDoors(const DoorColor* color) {
  for (auto& ref : doors)
    if (DoorController* door = ref.Get(); door && door->Color() == color) door->Open();
}

std::string DoorPuzzleManager::GetData() {
  PuzzleData d;
  d.PusherActive = pusher && pusher->ActiveSelf();
  for (auto& b : barricades)
    if (b) d.BarricadeDatas.emplace_back(*b.Get());
  const DoorColorSerializer* table = colorSerializer.Get();
  // A colour outside the table, or a missing table, is saved as -1, which
  // DoorColorSerializer::GetColor reads as entry 0.
  auto key = [table](const DoorColor* c) { return table ? table->GetKey(c) : -1; };
  for (auto& ref : doors)
    if (DoorController* door = ref.Get())
      d.DoorDatas.push_back({TransformSerializable(*door->transform()), door->Scale(), key(door->Color())});
  for (auto& ref : buttons)
    if (DoorButtonController* button = ref.Get())
      d.ButtonDatas.push_back({TransformSerializable(*button->transform()), key(button->Color())});
  return engine::JsonUtility::ToJson(d);
}

}  // namespace pruxa
