#pragma once
#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EnvironmentSet.h"

namespace engine {
class Transform;
}

namespace pruxa {

// On a level's environment object: an optional set of its own, used instead of the rotating one.
class EnvironmentManager : public engine::Component {
  ENGINE_TYPE(EnvironmentManager)
 public:
  static constexpr const char* kDynamicEnvTag = "DynamicEnv";

  engine::ResRef<pruxa::EnvironmentSet> EnvironmentSet;

  // The first direct child tagged "DynamicEnv" (moved along by the endless run), or none.
  engine::Transform* GetDynamicEnv() const;
  void SetEnvironmentColors();
};

}  // namespace pruxa
