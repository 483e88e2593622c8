#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/levelend/ProgressBarSlotData.h"

namespace pruxa {

// One slot of the rich (V2) progress row: per-state texts and icons, and on some slots the next unlock's picture.
class ProgressBarV2Slot : public engine::Component {
  ENGINE_TYPE(ProgressBarV2Slot)
 public:
  std::vector<engine::Ref<engine::GameObject>> _states;  // by ProgressBarSlotState
  engine::Ref<engine::Text> NextStateText, PreviousStateText;
  engine::Ref<engine::Image> NextStateImage, PreviousStateImage;
  std::vector<engine::Ref<engine::Text>> CurrentStateText;
  std::vector<engine::Ref<engine::Image>> CurrentStateImage;
  engine::Ref<engine::Image> CharacterImage;
  const ProgressBarV2SpriteSO* _spriteSo = nullptr;
  engine::Ref<engine::RectTransform> _emptyImageRect;

  void UpdateBar(const ProgressBarSlotData& data);
  // After a second the slot turns from current to finished, then the shine runs.
  void PlayEffect();

 private:
  std::vector<engine::Text*> _textsToSet;
  std::vector<engine::Image*> _imagesToSet;
};

}  // namespace pruxa
