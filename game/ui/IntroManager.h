#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/IntroUiController.h"

namespace pruxa {

// The main menu's façade (scene singleton): a second one warns and removes itself.
class IntroManager : public engine::Component {
  ENGINE_TYPE(IntroManager)
 public:
  static inline engine::Ref<IntroManager> Instance;

  engine::Ref<IntroUiController> IntroUi;

  void Awake() override;
  void OnDestroy() override;
  // Canvas off, then the menu decides its buttons.
  void Initialize();
  // The argument has no effect; kept for the callers that pass one.
  void Show(bool animated = true);
  void Hide(bool animated = true);
  bool IsShown() const { return shown_; }
  IntroUiController* GetIntroUiController() const { return IntroUi.Get(); }

 private:
  bool shown_ = false;
};

}  // namespace pruxa
