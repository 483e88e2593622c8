/*
 * Builds tables of object pools, one pool per part key, and lends out and takes back objects
 * through them. Awake claims the single instance and calls SetPools, which swaps in the override
 * parts named by a remote setting. GetObject and ReturnToPool then find a pool by the object's
 * type and key.
 */
#include "game/core/SerializedObjectPoolManager.h"

#include <set>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/RemoteConfigUtility.h"

namespace pruxa {

using engine::Format;
using engine::Log;

engine::Ref<SerializedObjectPoolManager> SerializedObjectPoolManager::Instance;

void SerializedObjectPoolManager::Awake() {
  // A second copy leaves before SetPools, so it never builds pools of its own.
  if (Instance && Instance.Get() != this) {
    engine::Destroy(*this);
    return;
  }
  Instance = this;
  SetPools();
}

void SerializedObjectPoolManager::SetPools() {
  std::string list =
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::LEVEL_PART_OVERRIDE_KEYS, defaultOverrides, true);
  std::vector<std::string> names;
  std::stringstream in(list);
  // Names are not trimmed, so a space after a comma keeps that name from matching.
  for (std::string item; std::getline(in, item, ',');) names.push_back(item);

  std::map<const engine::Template*, const engine::Template*> overrideMap;
  std::set<std::string> applied;  // a set named twice counts once
  // Sets are the outer loop, so when two of them override one part, the order of `overrides`
  // decides, not the order of names in the setting.
  for (const PartOverrideSet& set : overrides)
    for (const std::string& name : names) {
      if (set.RemoteKey != name || !applied.insert(name).second) continue;
      for (const PartOverridePair& pair : set.overrides) {
        if (!overrideMap.emplace(pair.Part, pair.Override).second)
          Log::Warning(Format("Part override set {0} overrides a part another set already overrides; the first is kept",
                              name));
      }
    }

  for (SerializedObjectPool& pool : serializedObjectPool) {
    // Without this, a second SetPools would take every old key for a duplicate.
    pool.Pool.clear();
    const DictSerializer& dict = pool.coderKey.Dict;
    // Parts and Keys pair up by index, and the surplus of the longer list is ignored.
    for (size_t i = 0; i < dict.Parts.size() && i < dict.Keys.size(); ++i) {
      const engine::Template* part = dict.Parts[i];
      // Looked up once, so overrides do not chain: with A to B and B to C, A becomes B.
      if (auto it = overrideMap.find(part); it != overrideMap.end()) part = it->second;
      auto [at, fresh] = pool.Pool.try_emplace(dict.Keys[i]);
      if (!fresh) {
        Log::Error(Format("Pool of type {0} lists key {1} twice; the first part is kept", pool.coderKey.Type,
                          dict.Keys[i]));
        continue;
      }
      at->second.InitPool(part, pool.PoolParent.Get());
    }
  }
}

// An unknown type falls back on the first table; null comes back only when there are no tables.
std::map<int, ObjectPool>* SerializedObjectPoolManager::GetPoolByType(int objType) {
  if (serializedObjectPool.empty()) return nullptr;
  for (SerializedObjectPool& p : serializedObjectPool)
    if (static_cast<int>(p.coderKey.Type) == objType) return &p.Pool;
  return &serializedObjectPool.front().Pool;
}

engine::GameObject* SerializedObjectPoolManager::GetObject(const ObjectSerializable& obj) {
  auto* table = GetPoolByType(static_cast<int>(obj.Type));
  // The empty iterator is only a placeholder: the null test below comes first, so it is never
  // compared.
  auto it = table ? table->find(obj.Key) : decltype(table->end()){};
  if (!table || it == table->end()) {
    Log::Error(Format("No pooled part for type {0} and key {1}; the object is skipped", obj.Type, obj.Key));
    return nullptr;
  }
  return it->second.GetObject();
}

void SerializedObjectPoolManager::ReturnToPool(const ObjectSerializable& obj, engine::GameObject& instance) {
  // The same lookup as in GetObject, so an unchanged type and key lead back to the lending pool.
  auto* table = GetPoolByType(static_cast<int>(obj.Type));
  if (!table) return;
  if (auto it = table->find(obj.Key); it != table->end()) it->second.ReturnToPool(instance);
}

void SerializedObjectPoolManager::FreeAllPools() {
  for (SerializedObjectPool& p : serializedObjectPool)
    for (auto& [key, pool] : p.Pool) pool.FreeAll();
}

// Matches the type exactly, without GetPoolByType's fallback, and covers each table of that type.
void SerializedObjectPoolManager::FreePool(int type) {
  for (SerializedObjectPool& p : serializedObjectPool)
    if (static_cast<int>(p.coderKey.Type) == type)
      for (auto& [key, pool] : p.Pool) pool.FreeAll();
}

// The table entries themselves stay; SetPools is what clears them.
void SerializedObjectPoolManager::DestroyPool() {
  for (SerializedObjectPool& p : serializedObjectPool)
    for (auto& [key, pool] : p.Pool) pool.DestroyAll();
}

}  // namespace pruxa
