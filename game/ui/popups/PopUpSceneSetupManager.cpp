/*
 * Registers the first holder to wake as the shared instance and keeps at most one backdrop copy
 * beneath a holder, tracked by a reference that is checked before the copy is destroyed.
 */
#include "game/ui/popups/PopUpSceneSetupManager.h"

#include "engine/core/Log.h"

namespace pruxa {

void PopUpSceneSetupManager::Awake() {
  // The holder already registered wins: a later one destroys itself and leaves Instance untouched.
  if (Instance && Instance.Get() != this) {
    engine::Log::Warning(gameObject()->Name() + " is already in the scene and previous one has destroyed.");
    engine::Destroy(*this);
    return;
  }
  Instance = this;
}

void PopUpSceneSetupManager::SetChildren(const engine::Template* environmentReference) {
  // This returns before the teardown, so the backdrop already there stays.
  if (!environmentReference) return;
  // The holder keeps one backdrop: a new one replaces the copy it holds.
  DestroyEnvironment();
  engine::GameObject* copy = engine::Instantiate(*environmentReference, transform());
  copy->transform()->SetLocalPosition(engine::Vector3::Zero());
  environment_ = copy->transform();
}

void PopUpSceneSetupManager::DestroyEnvironment() {
  if (engine::Transform* env = environment_.Get()) engine::Destroy(*env->gameObject());
  environment_.Reset();
}

}  // namespace pruxa
