#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

class ChallengeUiController;

// The way to the challenge list for callers without the screen locator at hand; created on first use.
class ChallengeUiManager : public engine::Component {
  ENGINE_TYPE(ChallengeUiManager)
 public:
  static inline engine::Ref<ChallengeUiManager> Instance;
  static ChallengeUiManager& GetInstance();

  void Awake() override;
  void Show(int challengeLevelIndex);
  void Hide();

 private:
  ChallengeUiController* Screen();
  engine::Ref<ChallengeUiController> controller_;
};

}  // namespace pruxa
