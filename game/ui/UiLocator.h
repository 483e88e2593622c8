#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/IUiBase.h"

namespace pruxa {

// Finds the game's screens by type among the locator's children. A missing screen answers none, and the
// caller skips the step that needed it.
class UiLocator : public engine::Component {
  ENGINE_TYPE(UiLocator)
 public:
  static inline engine::Ref<UiLocator> Instance;

  void Awake() override;

  template <class T>
  static T* GetUi() {
    UiLocator* locator = Instance.Get();
    return locator ? locator->gameObject()->GetComponentInChildren<T>(true) : nullptr;
  }
};

}  // namespace pruxa
