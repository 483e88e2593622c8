#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Dynamic difficulty. Its segments come with the mode; until then no live segment matches.
class DdaSystemManager : public engine::Component {
  ENGINE_TYPE(DdaSystemManager)
 public:
  static inline engine::Ref<DdaSystemManager> Instance;

  void Awake() override;
  // Returns whether a segment replaced the played list.
  bool CheckLiveSegment() { return false; }
  void AddHeelRatio(float) {}
};

}  // namespace pruxa
