#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include <string>

namespace pruxa {

// The pack shop: its catalogue and landing rule.
class IAPShopManager : public engine::Component {
  ENGINE_TYPE(IAPShopManager)
 public:
  static inline engine::Ref<IAPShopManager> Instance;

  void Awake() override;
  // Loads the pack catalogue (the remote pack data; empty until the pack shop is built).
  void Initialize();
  bool Initialized() const { return initialized_; }
  bool IsShopLanding() const;
  void IncrementUnlockCanvasCounter();

 private:
  std::string catalogue_;
  bool initialized_ = false;
};

}  // namespace pruxa
