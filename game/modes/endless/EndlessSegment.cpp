/*
 * Fills one runway slot with pooled objects and hands them back. SetSegment adds to what the slot
 * already holds, so FreeSegment must come before a slot is filled again.
 */
#include "game/modes/endless/EndlessSegment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/MapManager.h"
#include "game/core/SerializedObjectPoolManager.h"

namespace pruxa::endless {

EndlessSegment::EndlessSegment(engine::Transform& parent) : parent_(&parent) {}

void EndlessSegment::SetSegment(const std::vector<ObjectSerializable>& objects, const UserActiveGameState& state) {
  SerializedObjectPoolManager* pools = SerializedObjectPoolManager::Instance.Get();
  engine::Transform* parent = parent_.Get();
  if (!pools || !parent) return;
  for (const ObjectSerializable& record : objects) {
    engine::GameObject* object = pools->GetObject(record);
    if (!object) continue;
    MapManager::InitializeMapHeels(*object->transform(), state);
    object->transform()->SetParent(parent, false);
    // The record is kept beside the object because FreeObject needs it to return the object to the
    // right pool.
    objects_.emplace_back(record, *object);
    // The record's transform is local to the slot, so the same segment can be laid anywhere along
    // the runway.
    record.Transform.ApplyLocal(*object->transform());
  }
}

void EndlessSegment::FreeSegment() {
  for (PooledObject& object : objects_) object.FreeObject();
  objects_.clear();
}

}  // namespace pruxa::endless
