#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace pruxa {

// The featured row's showcase scene: placed at the showcase anchor while the row is shown, with its own sky;
// a scene that brings its own light switches the level's directional light off until it goes.
class FeatureEnvironmentController : public engine::Component {
  ENGINE_TYPE(FeatureEnvironmentController)
 public:
  struct BundleIdTransformPair {
    std::string BundleId;
    engine::Ref<engine::Transform> Environment;
  };

  // Where showcase scenes stand (the bundle offers' showcase anchor).
  engine::Ref<engine::Transform> Anchor;

  void InitializeBundle(const std::string& packId, const engine::Template* environment);
  void DestroyAllBundles();
  bool EnvironmentIsExist(std::string_view packId) const;
  const std::vector<BundleIdTransformPair>& Placed() const { return _bundleIdTransformPairs; }
  bool LightUpdated() const { return _lightUpdated; }

 private:
  void InstantiateEnvironment(const std::string& packId, const engine::Template& environment);
  void DestroyEnvironment(size_t index);

  std::vector<BundleIdTransformPair> _bundleIdTransformPairs;
  bool _lightUpdated = false;
};

}  // namespace pruxa
