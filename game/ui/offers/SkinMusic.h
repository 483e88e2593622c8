#pragma once
#include <vector>

#include "game/economy/InventoryIds.h"
#include "game/services/AudioType.h"

namespace pruxa {

// A pack's first skin with its own music takes over from the level's music and ambiance (the pack shop's featured
// pack and the bundle offer); answers the track started, or None when no skin has one.
AudioType PlaySkinMusic(const std::vector<ItemId>& items);

}  // namespace pruxa
