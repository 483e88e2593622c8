#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/economy/UserActiveGameState.h"

namespace pruxa {

// Owns the runway character, made afresh for every level. The dressed body, its states and the cameras'
// binding come with the runway; until then the character is a placed object holding its outfit.
class CharacterManager : public engine::Component {
  ENGINE_TYPE(CharacterManager)
 public:
  static inline engine::Ref<CharacterManager> Instance;
  static constexpr float kBodyHeight = 0.5f;  // the body stands this far above the surface

  engine::Vector3 startPosition;  // editor data: the runway start

  void Awake() override;
  void SpawnCharacter(const UserActiveGameState& state);
  void SpawnCharacter(const UserActiveGameState& state, engine::Vector3 checkpoint, int heelAmount);

  engine::GameObject* Character() const { return character_.Get(); }
  const UserActiveGameState& Outfit() const { return outfit_; }
  int HeelAmount() const { return heelAmount_; }

 private:
  engine::Ref<engine::GameObject> character_;
  UserActiveGameState outfit_;
  int heelAmount_ = 0;
};

}  // namespace pruxa
