#pragma once
#include "engine/core/Enum.h"

namespace pruxa {

// The kind of a shop section: which items it takes and which button bar sits under its grid.
ENGINE_ENUM(SectionGridOfferType, int, REGULAR = 0, REWARDED = 1, SPECIAL = 2, PET = 3, OTHER = 4);

}  // namespace pruxa
