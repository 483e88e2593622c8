#pragma once
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace pruxa {

ENGINE_ENUM(ProgressBarSlotState, int, Previous = 0, Current = 1, Next = 2);

// What one slot of the level progress bar shows at one build: a level number or an offer icon.
struct ProgressBarSlotData {
  std::string Text;
  engine::Ref<engine::Sprite> Sprite;
  engine::Ref<engine::Sprite> ModelSprite;
  bool IsText = false;
  bool IsHeel = false;
  engine::Color Color;
  ProgressBarSlotState State = ProgressBarSlotState::Next;

  static ProgressBarSlotData Icon(engine::Sprite* sprite, engine::Color color, ProgressBarSlotState state,
                                  engine::Sprite* modelSprite, bool isHeel) {
    return {"", sprite, modelSprite, false, isHeel, color, state};
  }
  static ProgressBarSlotData Label(std::string text, engine::Color color, ProgressBarSlotState state,
                                   engine::Sprite* modelSprite) {
    return {std::move(text), nullptr, modelSprite, true, false, color, state};
  }
};

// The V2 row's icons by slot state.
struct ProgressBarV2SpriteSO {
  engine::Ref<engine::Sprite> PreviousHeel, PreviousPet, CurrentHeel, CurrentPet, NextHeel, NextPet;
};

}  // namespace pruxa
