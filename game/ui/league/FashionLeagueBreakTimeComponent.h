#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/FashionLeagueData.h"

namespace pruxa {

// The league screen's break panel: the next league's photo, when it starts and the first rank's prizes.
class FashionLeagueBreakTimeComponent : public engine::Component {
  ENGINE_TYPE(FashionLeagueBreakTimeComponent)
 public:
  engine::Ref<engine::Image> BreakTimeEventPhoto, BreakTimeEventPhotoShadow;
  engine::Ref<engine::Text> StartsInTime, StartsInTimeShadow, TicketPrize, GemPrize;

  void Show() { gameObject()->SetActive(true); }
  void Hide() { gameObject()->SetActive(false); }
  void SetStartTime(const std::string& time);
  void SetUp(const FashionLeagueData& league);
};

}  // namespace pruxa
