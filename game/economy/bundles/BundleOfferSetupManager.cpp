/*
 * Places a bundle's showcase environment in the scene and undoes its side effects when it goes.
 * SetChildren clears the previous showcase, instantiates the new one under this object, then
 * adjusts the skybox, the sun and the showcase camera. DestroyEnvironment switches the camera off
 * and gives the sun back if it was taken, but leaves the skybox as set.
 */
#include "game/economy/bundles/BundleOfferSetupManager.h"

#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "game/core/DirectionalLightManager.h"
#include "game/core/EnvironmentManager.h"
#include "game/core/MapManager.h"

namespace pruxa {

void BundleOfferSetupManager::Awake() {
  if (Instance && Instance.Get() != this) {
    engine::Log::Warning("A second BundleOfferSetupManager was removed; the first keeps the showcase.");
    // Returns before touching Instance or the camera, so the first manager's state is not
    // disturbed.
    engine::Destroy(*this);
    return;
  }
  Instance = this;
  if (engine::GameObject* camera = ShowcaseCamera.Get()) camera->SetActive(false);
}

void BundleOfferSetupManager::SetChildren(const engine::Template* environmentReference) {
  // One showcase at a time: a new one replaces the one placed.
  DestroyEnvironment();
  // A null reference therefore just clears the showcase and leaves the camera off.
  if (!environmentReference) return;
  engine::GameObject* copy = engine::Instantiate(*environmentReference, transform());
  copy->transform()->SetLocalPosition(engine::Vector3::Zero());
  _environment = copy->transform();
  if (auto* env = copy->GetComponent<EnvironmentManager>(); env && env->EnvironmentSet)
    if (MapManager* map = MapManager::Instance.Get()) map->SetSkybox(env->EnvironmentSet.Get());
  if (auto* light = copy->GetComponentInChildren<engine::Light>(); light && light->Type() == engine::LightType::Directional) {
    // Remembers that the sun was switched off for this showcase, so that DestroyEnvironment
    // enables it only in that case.
    _lightUpdated = true;
    if (DirectionalLightManager* sun = DirectionalLightManager::Instance.Get()) sun->Disable();
  }
  if (engine::GameObject* camera = ShowcaseCamera.Get()) camera->SetActive(true);
}

void BundleOfferSetupManager::DestroyEnvironment() {
  // The copy may already be gone, hence the check before destroying it; the steps below still run.
  if (engine::Transform* env = _environment.Get()) engine::Destroy(*env->gameObject());
  _environment.Reset();
  if (engine::GameObject* camera = ShowcaseCamera.Get()) camera->SetActive(false);
  if (!_lightUpdated) return;
  _lightUpdated = false;
  if (DirectionalLightManager* sun = DirectionalLightManager::Instance.Get()) sun->Enable();
}

}  // namespace pruxa
