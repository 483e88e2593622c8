#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/CoderKey.h"
#include "game/core/LevelRecords.h"
#include "game/core/ObjectPool.h"

namespace pruxa {

// Turns (object type, key) pairs of level records into live copies from per-template pools. Remote part
// overrides may swap templates once, when the manager is created.
class SerializedObjectPoolManager : public engine::Component {
  ENGINE_TYPE(SerializedObjectPoolManager)
 public:
  struct SerializedObjectPool {
    CoderKey coderKey;
    std::map<int, ObjectPool> Pool;
    engine::Ref<engine::Transform> PoolParent;
  };
  struct PartOverridePair {
    const engine::Template* Part = nullptr;
    const engine::Template* Override = nullptr;
  };
  struct PartOverrideSet {
    std::string RemoteKey;
    std::vector<PartOverridePair> overrides;
  };

  static engine::Ref<SerializedObjectPoolManager> Instance;

  // Editor data, set before Awake.
  std::vector<SerializedObjectPool> serializedObjectPool;
  std::vector<PartOverrideSet> overrides;
  std::string defaultOverrides;

  void Awake() override;

  // A live copy, active and reset; nullptr (with an error) for a type or key the tables do not hold.
  engine::GameObject* GetObject(const ObjectSerializable& obj);
  std::map<int, ObjectPool>* GetPoolByType(int objType);
  void ReturnToPool(const ObjectSerializable& obj, engine::GameObject& instance);
  void FreeAllPools();
  void FreePool(int type);
  void DestroyPool();

 private:
  void SetPools();
};

}  // namespace pruxa
