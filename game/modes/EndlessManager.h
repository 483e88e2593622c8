#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/UserActiveGameState.h"

namespace pruxa {

// The endless run. Its own map and segment stream come with the mode; until then it keeps the snapshot.
class EndlessManager : public engine::Component {
  ENGINE_TYPE(EndlessManager)
 public:
  static inline engine::Ref<EndlessManager> Instance;

  void Awake() override;
  void InitializeGameMode(const UserActiveGameState& state);
  void ResetGameMode() { running_ = false; }
  bool Running() const { return running_; }
  int CalculatedScore() const { return 0; }

 private:
  UserActiveGameState state_;
  bool running_ = false;
};

}  // namespace pruxa
