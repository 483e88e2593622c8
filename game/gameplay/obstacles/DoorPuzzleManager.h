#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/TransformSerializable.h"
#include "game/gameplay/obstacles/DoorButtonController.h"
#include "game/gameplay/obstacles/DoorColor.h"
#include "game/gameplay/obstacles/DoorController.h"
#include "game/gameplay/pickups/IResetable.h"
#include "game/gameplay/pickups/ISaver.h"

namespace engine {
struct Template;
}

namespace pruxa {

struct DoorData {
  TransformSerializable Transform;
  int Scale = 1;  // carried in the string, not applied
  int ColorKey = 0;
};
ENGINE_JSON_NAMED(DoorData, (Transform, "_t"), (Scale, "_s"), (ColorKey, "_k"))

struct ButtonData {
  TransformSerializable Transform;
  int ColorKey = 0;
};
ENGINE_JSON_NAMED(ButtonData, (Transform, "_t"), (ColorKey, "_k"))

// Level data of a door puzzle: the pusher switch and the doors, buttons and barricades to build.
struct PuzzleData {
  bool PusherActive = false;
  std::vector<DoorData> DoorDatas;
  std::vector<ButtonData> ButtonDatas;
  std::vector<TransformSerializable> BarricadeDatas;
};
ENGINE_JSON_NAMED(PuzzleData, (PusherActive, "_p"), (DoorDatas, "_d"), (ButtonDatas, "_b"),
                  (BarricadeDatas, "_bc"))

// Builds coloured doors, buttons and barricades from its level data; a pressed button opens every door of
// its colour.
class DoorPuzzleManager : public engine::Component, public ISaver, public IResetable {
  ENGINE_TYPE(DoorPuzzleManager)
 public:
  engine::Ref<DoorColorSerializer> colorSerializer;
  const engine::Template* doorTemplate = nullptr;
  const engine::Template* buttonTemplate = nullptr;
  const engine::Template* barricadeTemplate = nullptr;
  engine::Ref<engine::GameObject> pusher;
  std::vector<engine::Ref<engine::Transform>> barricades;
  std::vector<engine::Ref<DoorController>> doors;
  std::vector<engine::Ref<DoorButtonController>> buttons;

  void Awake() override;
  std::string GetData() override;
  void LoadData(const std::string& data) override;
  // A reused puzzle drops what its last level built, so it equals a fresh copy.
  void ResetObject() override;
  void SpawnBarricades(const PuzzleData& data);
  void SpawnDoors(const PuzzleData& data);
  void SpawnButtons(const PuzzleData& data);
  void CheckDoors(const DoorColor* color);
  // Authoring commands; nothing to do in the game.
  void AddDoor() {}
  void AddButton() {}
  void AddBarricade() {}

 private:
  engine::GameObject* Build(const engine::Template* tpl, const TransformSerializable& pose);
  DoorColor* ColorOf(int key) const { return colorSerializer ? colorSerializer->GetColor(key) : nullptr; }

  std::vector<engine::Ref<engine::GameObject>> built_;
  bool pusherShown_ = false;
};

}  // namespace pruxa
