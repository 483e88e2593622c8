#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/runner/CharacterManager.h"

namespace pruxa {

// Markers in the character's hierarchy that the camera rig keeps its offset from and looks at.
class CameraMarker : public engine::Component {
 public:
  engine::Vector3 Position() const { return transform()->Position(); }
  engine::Quaternion Rotation() const { return transform()->Rotation(); }
};

class CameraFollowTarget : public CameraMarker {
  ENGINE_TYPE(CameraFollowTarget)
 public:
  static constexpr const char* kName = "CameraFollowTarget";
};

class CameraTrackTarget : public CameraMarker {
  ENGINE_TYPE(CameraTrackTarget)
 public:
  static constexpr const char* kName = "CameraTrackTarget";
};

// The character the cameras bind to: the character manager's current one, or none.
inline engine::GameObject* CurrentCameraCharacter() {
  CharacterManager* manager = CharacterManager::Instance.Get();
  return manager ? manager->Character() : nullptr;
}

}  // namespace pruxa
