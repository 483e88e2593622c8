#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Applies the player's quality choice; 0 keeps the adaptive mode.
class OptimizationManager : public engine::Component {
  ENGINE_TYPE(OptimizationManager)
 public:
  static constexpr const char* QUALITY_PREFERENCE = "QUALITY_PREFERENCE";
  static constexpr int kStrongestReduction = 5;
  static inline engine::Ref<OptimizationManager> Instance;

  void Awake() override;
  void InitializeOptimization(bool forceAdaptive, bool notif);
  int OptimizationLevel() const { return level_; }
  // The top bar shows the quality notice when it exists.
  bool NoticeRequested() const { return notice_; }

 private:
  void Apply(int level, bool notif);
  int level_ = 0;
  bool notice_ = false;
};

}  // namespace pruxa
