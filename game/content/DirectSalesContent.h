#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/economy/directsales/DSAnimationController.h"
#include "game/economy/directsales/DSColorController.h"
#include "game/economy/directsales/DSObjectGroupController.h"
#include "game/economy/directsales/DSPositionController.h"
#include "game/economy/directsales/DSSpriteController.h"

namespace pruxa {

// Campaign skins put on the screens' parts, their looks from the shipped look list by element name.
// `image` may be null: the skin then only holds the looks for code that reads them.
DSColorController* SkinColor(engine::GameObject& on, engine::Image* image, const char* element);
DSSpriteController* SkinSprite(engine::GameObject& on, engine::Image* image, const char* element);
DSPositionController* SkinPosition(engine::GameObject& on, const char* element);

// The Halloween decorations of a screen (bats and pumpkins) under `parent`, as one object group shown only
// during that campaign; the bats sway through `movable`.
DSObjectGroupController* CampaignDecorations(engine::GameObject& parent, DSAnimationController& movable, float top);

// The scene part of the campaigns: the bonus city's controller with its ground, and the branded scenery.
void BuildDirectSales();

}  // namespace pruxa
