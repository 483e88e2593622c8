#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "game/economy/UserActiveGameState.h"
#include "game/gameplay/runner/CharacterController.h"

namespace pruxa {

// Owns the runway character, made afresh from the outfit snapshot for every level, at the runway start or at a
// challenge checkpoint, and re-dressed (or rebuilt for a new skin) between levels.
class CharacterManager : public engine::Component {
  ENGINE_TYPE(CharacterManager)
 public:
  static inline engine::Ref<CharacterManager> Instance;
  static inline engine::StaticEvent<> onBodyChange;  // the body was replaced by UpdateExtension
  static constexpr const char* kCharacterPath = "Characters/Character";  // where the content registers it
  static constexpr float kBodyHeight = 0.5f;  // the body stands this far above the surface
  static constexpr float kCheckpointRaise = 0.25f;
  // Offset of a normal spawn from the runway start.
  static constexpr engine::Vector3 kSpawnOffset{1.0535935e-6f, kBodyHeight, 0.17500088f};

  engine::Vector3 startPosition;  // editor data: the runway start
  // Editor data: the character copied for every spawn (the game scene sets the registered one).
  const engine::Template* CharacterTemplate = nullptr;

  void Awake() override;
  void SpawnCharacter(const UserActiveGameState& state);
  void SpawnCharacter(const UserActiveGameState& state, engine::Vector3 checkpoint, int heelAmount);
  // Re-dresses the character; a different skin rebuilds the body first.
  void UpdateExtension(const UserActiveGameState& state, bool updateInstant);
  void UpdateCharacterShopItems(const UserActiveGameState& state, bool updateInstant);
  ItemId GetCurrentCharacterItemId() const { return currentShopExtensionId_; }
  void TriggerDance();
  void TriggerTurn();

  CharacterController* CurrentCharacter() const;
  engine::GameObject* Character() const { return character_.Get(); }
  const UserActiveGameState& Outfit() const { return outfit_; }
  int HeelAmount() const { return heelAmount_; }

 private:
  engine::GameObject* CreateCharacter(const engine::Vector3* position, const engine::Quaternion* rotation);

  engine::Ref<engine::GameObject> character_;
  UserActiveGameState outfit_;
  int heelAmount_ = 0;
  ItemId currentShopExtensionId_ = ItemId::EMPTY;
};

}  // namespace pruxa
