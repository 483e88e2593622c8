#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/levelend/ProgressBarSlotData.h"

namespace pruxa {

// One slot of the plain (V1) progress row.
class ProgressBarSlot : public engine::Component {
  ENGINE_TYPE(ProgressBarSlot)
 public:
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Image> _image;
  std::vector<engine::Ref<engine::GameObject>> _states;  // by ProgressBarSlotState

  void UpdateBar(const ProgressBarSlotData& data);
};

// Shows only the element of `state` among elements indexed by slot state.
void ShowStateElement(const std::vector<engine::Ref<engine::GameObject>>& states, ProgressBarSlotState state);

}  // namespace pruxa
