/*
 * Decides in two steps whether the device needs the low quality preset. Awake judges by memory
 * alone; after the first level is initialized, SampleFps judges by the average of 40 frame rates.
 * It then raises QualityLevelUpdated, which OptimizationManager uses to begin its own, finer
 * sampling.
 */
#include "game/services/device/DeviceQualityManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/render/QualitySettings.h"
#include "game/core/GameManager.h"
#include "game/services/device/FpsController.h"

namespace pruxa {

void DeviceQualityManager::Awake() {
  Instance = this;
  engine::Log::Info("[QUALITY] Adjusting Android Quality");
  const int memory = engine::Device::SystemMemoryMb();
  engine::Log::Info("[QUALITY] System Memory: " + std::to_string(memory));
  if (memory < kLowMemoryMb) SetQuality(LOW_QUALITY);
}

// Enabling the component again before the measurement subscribes again; after it, there is nothing
// left to wait for.
void DeviceQualityManager::OnEnable() {
  if (!sampled_) subscriptions_.Add(GameManager::OnLevelInitialized, this, &DeviceQualityManager::OnLevelInitialized);
}

void DeviceQualityManager::OnDisable() { subscriptions_.Clear(); }

// Only the first level after the game starts is measured.
void DeviceQualityManager::OnLevelInitialized() {
  subscriptions_.Clear();
  if (sampled_) return;
  sampled_ = true;
  StartRoutine(SampleFps());
}

// This is the mean of single-frame rates, which short frames pull upwards: frames of 10 ms and 30
// ms give about 67, where frames over time would give 50.
engine::Routine DeviceQualityManager::SampleFps() {
  engine::Log::Info("[QUALITY] Sampling fps...");
  float sum = 0;
  int taken = 0;
  while (true) {
    // A frame that took no time has no rate; it waits for the next one.
    const float dt = engine::Time::UnscaledDeltaTime();
    if (FpsController::Timed(dt)) {
      sum += 1.0f / dt;
      ++taken;
    }
    if (taken == kSamples) break;
    co_await engine::Wait::Frame();
  }
  _fps = sum / kSamples;
  engine::Log::Info("[QUALITY] FPS: " + std::to_string(_fps));
  // Written as a negation so that exactly 28 counts as slow, and so would a value that is not a
  // number.
  if (!(_fps > kSlowFps)) SetQuality(LOW_QUALITY);
  QualityLevelUpdated.Raise();
}

void DeviceQualityManager::SetQuality(int newQuality) {
  if (newQuality == engine::QualitySettings::Level()) return;
  engine::Log::Info("[QUALITY] Setting Quality Level: " + std::to_string(newQuality));
  engine::QualitySettings::SetLevel(newQuality);
}

}  // namespace pruxa
