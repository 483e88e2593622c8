#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Registers the debug console's actions and variables once.
class RegisterConsoleActions : public engine::Component {
  ENGINE_TYPE(RegisterConsoleActions)
 public:
  static inline engine::Ref<RegisterConsoleActions> Instance;

  void Awake() override;
  void OnDestroy() override;
  void Init();

 private:
  bool initialized_ = false;
};

}  // namespace pruxa
