#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
struct Template;
}

namespace pruxa {

// Holds the bundle offer's showcase: one environment at a time under this object, its sky applied and the
// scene's sun off while the showcase brings its own.
class BundleOfferSetupManager : public engine::Component {
  ENGINE_TYPE(BundleOfferSetupManager)
 public:
  static inline engine::Ref<BundleOfferSetupManager> Instance;

  // Editor data: the camera filming the showcase, on only while one is placed; may be empty.
  engine::Ref<engine::GameObject> ShowcaseCamera;

  void Awake() override;
  void SetChildren(const engine::Template* environmentReference);
  void DestroyEnvironment();
  engine::Transform* Environment() const { return _environment.Get(); }
  bool LightUpdated() const { return _lightUpdated; }

 private:
  engine::Ref<engine::Transform> _environment;
  bool _lightUpdated = false;
};

}  // namespace pruxa
