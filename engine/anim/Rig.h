#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// A group of constraints blended by one weight. Headless builds keep the values; nothing solves them.
class Rig : public Component {
  ENGINE_TYPE(Rig)
 public:
  float Weight() const { return weight_; }
  void SetWeight(float weight) { weight_ = weight; }

 private:
  float weight_ = 1;
};

// The rigs an animated object evaluates, each switchable on and off.
class RigBuilder : public Component {
  ENGINE_TYPE(RigBuilder)
 public:
  struct RigLayer {
    Ref<Rig> rig;
    bool active = true;
  };

  void AddLayer(Rig* rig, bool active = true) { layers_.push_back({Ref<Rig>(rig), active}); }
  std::vector<RigLayer>& Layers() { return layers_; }
  const std::vector<RigLayer>& Layers() const { return layers_; }
  void SetAllActive(bool active) {
    for (auto& l : layers_) l.active = active;
  }

 private:
  std::vector<RigLayer> layers_;
};

}  // namespace engine
