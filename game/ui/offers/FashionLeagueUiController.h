#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The league screen. Its leaderboard and play button come with the league; until then it only shows and hides.
class FashionLeagueUiController : public UiController {
  ENGINE_TYPE(FashionLeagueUiController)
};

}  // namespace pruxa
