/*
 * Copies the materials of the current map's first segment onto the default ground each time a
 * level is initialized. Awake gathers the ground renderers once, and the subscription lasts only
 * while the component is enabled.
 */
#include "game/core/DefaultGroundUpdater.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/EnvironmentSet.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"

namespace pruxa {

void DefaultGroundUpdater::Awake() {
  for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true)) renderers_.emplace_back(r);
}

void DefaultGroundUpdater::OnEnable() {
  subscriptions_.Add(GameManager::OnLevelInitialized, this, &DefaultGroundUpdater::UpdateGround);
}

void DefaultGroundUpdater::OnDisable() { subscriptions_.Clear(); }

void DefaultGroundUpdater::UpdateGround() {
  MapManager* map = MapManager::Instance.Get();
  engine::Transform* root = map ? map->CurrentMap() : nullptr;
  engine::Transform* segments = root ? root->Find(MapManager::kSegments) : nullptr;
  // Without a map or segment the ground keeps its present materials.
  if (!segments || segments->ChildCount() == 0) return;
  const auto source = segments->GetChild(0)->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(false);
  // Renderers are paired by position: with 3 in the segment and 5 in the ground, the last 2 stay
  // unchanged.
  const size_t n = std::min(source.size(), renderers_.size());
  for (size_t i = 0; i < n; ++i)
    if (engine::MeshRenderer* ground = renderers_[i].Get()) ground->SetSharedMaterials(source[i]->SharedMaterials());
}

}  // namespace pruxa
