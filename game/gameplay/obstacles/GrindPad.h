#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Grinds one heel off the first stack that enters it; armed again only when re-enabled.
class GrindPad : public engine::Component {
  ENGINE_TYPE(GrindPad)
 public:
  void OnEnable() override { disabled_ = false; }
  void OnTriggerEnter(engine::Collider& other) override;
  bool IsSpent() const { return disabled_; }

 private:
  bool disabled_ = false;
};

}  // namespace pruxa
