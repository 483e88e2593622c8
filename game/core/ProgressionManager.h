#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Model progression. Its table and upgrades come with the progression; until then it reads its flag only.
class ProgressionManager : public engine::Component {
  ENGINE_TYPE(ProgressionManager)
 public:
  static inline engine::Ref<ProgressionManager> Instance;

  void Awake() override;
  void Initialize() { initialized_ = true; }
  bool Initialized() const { return initialized_; }
  bool IsFirstUpgradeDone() const { return firstUpgradeDone_; }

 private:
  bool firstUpgradeDone_ = false;
  bool initialized_ = false;
};

}  // namespace pruxa
