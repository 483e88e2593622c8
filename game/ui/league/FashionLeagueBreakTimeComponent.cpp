/*
 * Fills the break panel's texts and images from a league's data, with the start time going to both
 * the text and its shadow; each widget is checked first, so a panel lacking some of them still
 * works.
 */
#include "game/ui/league/FashionLeagueBreakTimeComponent.h"

#include "game/ui/league/LeagueReward.h"

namespace pruxa {

void FashionLeagueBreakTimeComponent::SetStartTime(const std::string& time) {
  for (engine::Text* text : {StartsInTime.Get(), StartsInTimeShadow.Get()})
    if (text) text->SetText(time);
}

void FashionLeagueBreakTimeComponent::SetUp(const FashionLeagueData& league) {
  if (engine::Image* photo = BreakTimeEventPhoto.Get()) photo->SetSprite(league.Photo);
  if (engine::Image* shadow = BreakTimeEventPhotoShadow.Get()) shadow->SetColor(league.SpriteColorCode);
  const auto& rewards = league.RemoteData.rewardList;
  // An empty reward list shows the amounts of a default LeagueReward, since there is no front
  // element to read.
  const LeagueReward prize = rewards.empty() ? LeagueReward{} : LeagueReward::Of(rewards.front());
  if (TicketPrize) TicketPrize->SetText(std::to_string(prize.Tickets));
  if (GemPrize) GemPrize->SetText(std::to_string(prize.Gems));
}

}  // namespace pruxa
