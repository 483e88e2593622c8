#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/RemoteKey.h"

namespace pruxa {

// Picks one of two implementations of a service by a remote switch, activating its object and deactivating
// the other's; a side without a T falls back to the null object's T.
template <class T>
class VurnServiceLocator {
 public:
  engine::Ref<engine::GameObject> AComponent, BComponent, NullComponent;

  T* GetService(RemoteKey remoteKey, bool defaultValue) {
    const bool useB = RemoteConfigUtility::GetInstance().GetRemoteWithKey(remoteKey, defaultValue, true);
    SetActive(useB ? AComponent : BComponent, false);
    SetActive(useB ? BComponent : AComponent, true);
    return ServiceOn(useB ? BComponent : AComponent);
  }
  T* GetService() {
    SetActive(AComponent, true);
    return ServiceOn(AComponent);
  }

 private:
  static void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
  }
  T* ServiceOn(const engine::Ref<engine::GameObject>& go) const {
    if (engine::GameObject* g = go.Get())
      if (T* t = g->GetComponent<T>()) return t;
    engine::GameObject* fallback = NullComponent.Get();
    return fallback ? fallback->GetComponent<T>() : nullptr;
  }
};

}  // namespace pruxa
