#pragma once
#include "engine/render/Sprite.h"

namespace pruxa {

// The screens' small icons, drawn in the sprite table's SVG files: white ones take an image's
// tint; the state variants of the progress bar carry their own colours.
struct IconPaths {
  static constexpr const char* kHeel = "Sprites/Icons/Heel";
  static constexpr const char* kPet = "Sprites/Icons/Pet";
  static constexpr const char* kJewel = "Sprites/Icons/Jewel";
  static constexpr const char* kBonus = "Sprites/Icons/Bonus";
  static constexpr const char* kHand = "Sprites/Icons/Hand";
  static constexpr const char* kRing = "Sprites/Icons/Ring";
  static constexpr const char* kDisc = "Sprites/Icons/Disc";
  // The progress bar's V2 icons by slot state.
  static constexpr const char* kPreviousHeel = "Sprites/ProgressBar/PreviousHeel";
  static constexpr const char* kPreviousPet = "Sprites/ProgressBar/PreviousPet";
  static constexpr const char* kCurrentHeel = "Sprites/ProgressBar/CurrentHeel";
  static constexpr const char* kCurrentPet = "Sprites/ProgressBar/CurrentPet";
  static constexpr const char* kNextHeel = "Sprites/ProgressBar/NextHeel";
  static constexpr const char* kNextPet = "Sprites/ProgressBar/NextPet";
};

// Registers every icon above as a sprite asset (once).
void RegisterIconSprites();
engine::Sprite* LoadIcon(const char* path);

}  // namespace pruxa
