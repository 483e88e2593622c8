/*
 * Places a pack's scene under the anchor once and later takes all of them down together. The list
 * of pairs records what stands, and _lightUpdated remembers that a scene switched the level's
 * directional light off, so that the removal knows to switch it on again.
 */
#include "game/ui/packs/FeatureEnvironmentController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "game/core/DirectionalLightManager.h"
#include "game/core/EnvironmentManager.h"
#include "game/core/MapManager.h"

namespace pruxa {

// The match goes one way: with "witch" placed, "witch_sale" counts as present, but "witch" does
// not when only "witch_sale" is placed.
bool FeatureEnvironmentController::EnvironmentIsExist(std::string_view packId) const {
  for (const BundleIdTransformPair& pair : _bundleIdTransformPairs)
    if (packId.find(pair.BundleId) != std::string_view::npos) return true;
  return false;
}

void FeatureEnvironmentController::InitializeBundle(const std::string& packId, const engine::Template* environment) {
  // An empty id must stay out of the list, because the search above finds an empty string in any
  // id and every later pack would count as placed.
  if (packId.empty() || !environment || EnvironmentIsExist(packId)) return;
  InstantiateEnvironment(packId, *environment);
}

void FeatureEnvironmentController::InstantiateEnvironment(const std::string& packId, const engine::Template& environment) {
  engine::GameObject* placed = engine::Instantiate(environment, Anchor.Get());
  if (!placed) return;
  if (auto* manager = placed->GetComponent<EnvironmentManager>())
    if (MapManager* map = MapManager::Instance.Get()) map->SetSkybox(manager->EnvironmentSet.Get());
  _bundleIdTransformPairs.push_back({packId, placed->transform()});
  bool ownLight = false;
  for (engine::Light* light : placed->GetComponentsInChildren<engine::Light>(true))
    ownLight = ownLight || light->Type() == engine::LightType::Directional;
  if (!ownLight) return;
  _lightUpdated = true;
  if (DirectionalLightManager* lights = DirectionalLightManager::Instance.Get()) lights->Disable();
}

void FeatureEnvironmentController::DestroyEnvironment(size_t index) {
  if (engine::Transform* environment = _bundleIdTransformPairs[index].Environment.Get())
    engine::Destroy(*environment->gameObject());
  _bundleIdTransformPairs.erase(_bundleIdTransformPairs.begin() + static_cast<std::ptrdiff_t>(index));
  // The flag is cleared as it is read, so Enable runs once even when several scenes go in one
  // sweep.
  if (!std::exchange(_lightUpdated, false)) return;
  if (DirectionalLightManager* lights = DirectionalLightManager::Instance.Get()) lights->Enable();
}

void FeatureEnvironmentController::DestroyAllBundles() {
  // Runs from the back, since each call erases its entry and would shift the ones after it.
  for (size_t i = _bundleIdTransformPairs.size(); i-- > 0;) DestroyEnvironment(i);
  if (MapManager* map = MapManager::Instance.Get()) map->SetCurrentSkybox();
}

}  // namespace pruxa
