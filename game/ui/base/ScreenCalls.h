#pragma once
#include "game/core/GameManager.h"

namespace pruxa::screen_calls {

// The 1-based level screens send with their events; 0 without a game manager.
inline int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 0; }

}  // namespace pruxa::screen_calls
