#pragma once
#include "engine/core/Enum.h"

namespace pruxa {

// A bone slot of the character rig.
ENGINE_ENUM(Part, int, Shoe = 1, Heel = 2, ReferenceShoe = 3, Spine2 = 4, Spine3 = 5, Head = 6, ForeArm = 7,
            UpperArm = 8, RightHand = 9, LeftHand = 10, Spine1 = 11);

// The side of the body a slot is on.
ENGINE_ENUM(Direction, int, Right = 1, Left = 2, Parent = 3, Middle = 4);

// A part of a hair style that a hat can close.
ENGINE_ENUM(HairParts, int, Base = 0, Tail = 1, Bang = 2);

}  // namespace pruxa
