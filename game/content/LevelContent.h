#pragma once
#include <vector>

#include "game/core/SerializedObjectPoolManager.h"

namespace engine {
class Transform;
}

namespace pruxa {

class MapManager;

// Registers the runway templates (segments, obstacles, collectables, environments, city silhouette), their
// materials and the environment data type. Safe to call more than once.
void RegisterLevelContent();

// The pool tables of every level object type, one pool parent per type created under `poolRoot`. Assign the
// result to SerializedObjectPoolManager::serializedObjectPool before the manager wakes.
std::vector<SerializedObjectPoolManager::SerializedObjectPool> LevelPoolTables(engine::Transform& poolRoot);

// Fills the map's environment data (sets, default and green set, levels per set, edge material) from
// "Environments/EnvironmentList"; call before the manager wakes or before the first build.
void ConfigureMapManager(MapManager& map);

// Template paths by object type and key, as the level lists name them.
struct LevelPart {
  ObjectType type;
  int key;
  const char* path;
};
const std::vector<LevelPart>& LevelParts();

}  // namespace pruxa
