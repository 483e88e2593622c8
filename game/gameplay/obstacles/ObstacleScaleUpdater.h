#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/obstacles/ObstacleScaler.h"

namespace pruxa {

// Pulses every obstacle of one scale data in step, through one copy of the base material.
class ObstacleScaleUpdater {
 public:
  static constexpr const char* kScaleProperty = "_Scale";

  // `owner` outlives the pulse: the running sequence dies with it.
  ObstacleScaleUpdater(ObstacleScaleData data, const engine::Material* baseMaterial, const engine::Object& owner);
  ~ObstacleScaleUpdater();
  ObstacleScaleUpdater(const ObstacleScaleUpdater&) = delete;
  ObstacleScaleUpdater& operator=(const ObstacleScaleUpdater&) = delete;

  // Starts over from width 1: out to the data's scale and back, forever.
  void Start();
  void UpdateScalers();
  void Add(ObstacleScaler& scaler);
  void Remove(ObstacleScaler& scaler);

  float CurrentScale() const { return currentScale_; }
  engine::Material* Material() const { return material_.get(); }
  size_t Count() const { return obstacles_.size(); }

 private:
  std::vector<engine::Ref<ObstacleScaler>> obstacles_;
  ObstacleScaleData data_;
  std::unique_ptr<engine::Material> material_;
  const engine::Object& owner_;
  float currentScale_ = 1;
  engine::Tween seq_;
};

}  // namespace pruxa
