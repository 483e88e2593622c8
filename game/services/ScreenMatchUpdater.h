#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Canvas scaling by height on tablets, by width on phones.
class ScreenMatchUpdater : public engine::Component {
  ENGINE_TYPE(ScreenMatchUpdater)
 public:
  void Awake() override { Apply(); }
  void Start() override { Apply(); }

 private:
  void Apply();
};

}  // namespace pruxa
