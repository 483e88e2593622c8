// Level records (the level lists, shipped or remote) and the level-data strings of their placed objects.
#include <cstdlib>
#include <string>

#include "engine/storage/JsonUtility.h"
#include "game/core/LevelRecords.h"
#include "game/gameplay/motion/Path.h"
#include "game/gameplay/motion/RailController.h"
#include "game/gameplay/obstacles/BallObstacleManager.h"
#include "game/gameplay/obstacles/DoorPuzzleManager.h"
#include "game/gameplay/obstacles/EdgeSaver.h"
#include "game/gameplay/obstacles/Jumper.h"
#include "game/gameplay/obstacles/ObstacleDataSavers.h"
#include "game/gameplay/obstacles/ObstacleMover.h"
#include "game/gameplay/pickups/HeelPart.h"
#include "game/gameplay/pickups/LevelData.h"
#include "fuzz/FuzzSupport.h"

using namespace pruxa;

namespace {
// Every reader of a level-data string, as the placed object of that kind calls it.
void ReadObjectData(int kind, std::string_view data) {
  // The remainder picks the reader, so 13 reads EdgeData. A negative kind leaves a negative
  // remainder or 0; the negative ones match no case and go to RailData.
  switch (kind % 10) {
    case 0: (void)LevelData::Read<JumpData>(data, "fuzz"); break;
    case 1: (void)LevelData::Read<MovingObstacleData>(data, "fuzz"); break;
    case 2: (void)LevelData::Read<PuzzleData>(data, "fuzz"); break;
    case 3: (void)LevelData::Read<EdgeData>(data, "fuzz"); break;
    case 4: (void)LevelData::Read<BallObstacleData>(data, "fuzz"); break;
    case 5: (void)LevelData::Read<WiperData>(data, "fuzz"); break;
    case 6: (void)LevelData::Read<ObstacleData>(data, "fuzz"); break;
    case 7: (void)LevelData::Read<HeelData>(data, "fuzz"); break;
    case 8: (void)LevelData::Read<PathSaveData>(data, "fuzz"); break;
    default: (void)LevelData::Read<RailData>(data, "fuzz"); break;
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SetUpOnce();
  fuzz::Pieces pieces(data, size);
  const uint8_t pick = pieces.Byte();
  const std::string_view text = pieces.Next();
  // The high bit sends the text straight to one reader; without it the text is a whole level list.
  // A byte of 0x85 is 133, which leaves 3 and reads EdgeData.
  if (pick & 0x80) {
    ReadObjectData(pick, text);
    return 0;
  }
  // A text that is no level list ends the run quietly, since refusal is allowed.
  auto list = engine::JsonUtility::FromJson<SerializedLevelList>(text);
  if (!list) return 0;
  size_t objects = 0;
  for (const SerializedLevel& level : list->Levels)
    for (const ObjectSerializable& object : level.Objects) {
      // The count runs across all levels, not per level, and the return leaves both loops at the
      // 65th object.
      if (++objects > 64) return 0;  // a few per input keeps the runs fast
      // Key and type are added to choose the reader, so an object's data may meet a reader other
      // than the one its type suggests.
      ReadObjectData(object.Key + static_cast<int>(object.Type), object.ObjectData);
    }
  return 0;
}
