/*
 * Runs one tween that widens and narrows a group of obstacles together and passes the same width
 * to their shared material. Add and Remove change the group at any time, while nothing pulses
 * until Start is called.
 */
#include "game/gameplay/obstacles/ObstacleScaleUpdater.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace pruxa {

ObstacleScaleUpdater::ObstacleScaleUpdater(ObstacleScaleData data, const engine::Material* baseMaterial,
                                           const engine::Object& owner)
    : data_(data),
      material_(baseMaterial ? std::make_unique<engine::Material>(*baseMaterial)
                             : std::make_unique<engine::Material>("PulsingObstacle")),
      owner_(owner) {}

ObstacleScaleUpdater::~ObstacleScaleUpdater() {
  // The tween's callback holds this object's address, so it must stop before the members go.
  seq_.Kill();
  engine::Log::Info("Cleaning up Material : " + material_->Name() + "-" + std::to_string(material_->Id()));
}

void ObstacleScaleUpdater::Start() {
  if (seq_.IsPlaying()) seq_.Kill();
  currentScale_ = 1;
  const float leg = data_._scale / data_._speed;
  // Out and back in one loop: the phase runs 0..1 over both legs.
  seq_ = engine::Tweens::To<float>(
             [] { return 0.0f; },
             [this](float phase) {
               // Phase 0.5 is the widest point. With a scale of 3, phases 0.25 and 0.75 both give
               // out 0.5 and width 2.
               const float out = phase <= 0.5f ? phase * 2 : (1 - phase) * 2;
               currentScale_ = 1 + (data_._scale - 1) * out;
               UpdateScalers();
             },
             1.0f, leg * 2)
             .SetEase(engine::Ease::Linear)
             .SetLoops(-1, engine::LoopType::Restart)
             .SetTarget(owner_);
}

void ObstacleScaleUpdater::UpdateScalers() {
  // The material gets the growth beyond width 1, so it reads 0 at rest.
  material_->SetFloat(kScaleProperty, currentScale_ - 1);
  for (auto& ref : obstacles_)
    if (ObstacleScaler* s = ref.Get()) s->SetScale(currentScale_);
}

void ObstacleScaleUpdater::Add(ObstacleScaler& scaler) {
  obstacles_.push_back(&scaler);
  if (engine::MeshRenderer* r = scaler.Renderer.Get()) r->SetSharedMaterial(material_.get());
}

void ObstacleScaleUpdater::Remove(ObstacleScaler& scaler) {
  // Dead references are dropped on the same pass.
  std::erase_if(obstacles_, [&](const engine::Ref<ObstacleScaler>& r) { return !r || r.Get() == &scaler; });
}

}  // namespace pruxa
