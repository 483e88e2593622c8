#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"

namespace pruxa {

// Drops the engine to its cheapest preset on a phone with little memory or a slow first level.
class DeviceQualityManager : public engine::Component {
  ENGINE_TYPE(DeviceQualityManager)
 public:
  static constexpr int HIGH_QUALITY = 0;
  static constexpr int MEDIUM_QUALITY = 1;
  static constexpr int LOW_QUALITY = 2;
  static constexpr int kLowMemoryMb = 1800;
  static constexpr int kSamples = 40;
  static constexpr float kSlowFps = 28;
  // Raised once the first level's frame rate is measured, whether or not the preset changed.
  static inline engine::StaticEvent<> QualityLevelUpdated;
  static inline engine::Ref<DeviceQualityManager> Instance;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetQuality(int newQuality);
  float Fps() const { return _fps; }

 private:
  void OnLevelInitialized();
  engine::Routine SampleFps();

  float _fps = 0;
  bool sampled_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
