#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace pruxa {

// Scene holder for a popup's 3D backdrop: one copy at a time under the holder.
class PopUpSceneSetupManager : public engine::Component {
  ENGINE_TYPE(PopUpSceneSetupManager)
 public:
  static inline engine::Ref<PopUpSceneSetupManager> Instance;

  void Awake() override;
  // A copy of `environmentReference` at local zero under the holder; none given, nothing happens.
  void SetChildren(const engine::Template* environmentReference);
  void DestroyEnvironment();
  engine::Transform* Environment() const { return environment_.Get(); }

 private:
  engine::Ref<engine::Transform> environment_;
};

}  // namespace pruxa
