#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/SharedVariables.h"

namespace engine {
class Light;
}

namespace pruxa {

// The scene's directional light: one preset for the runway, one for rooms and showrooms.
class DirectionalLightManager : public engine::Component {
  ENGINE_TYPE(DirectionalLightManager)
 public:
  static inline engine::Ref<DirectionalLightManager> Instance;

  // Editor data.
  engine::Ref<Vector3Var> InGameValue;  // Euler angles
  engine::Ref<FloatVar> InGameShadowStrength, InGameIntensity, RoomShadowStrength, RoomIntensity;

  void SetInGameValue();
  // The active room's light when it has one, else the room intensity with the in-game angles.
  void SetRoomValue();
  void Enable();
  void Disable();

  engine::Light* Light() const { return light_.Get(); }

  void Awake() override;

 private:
  engine::Ref<engine::Light> light_;
};

}  // namespace pruxa
