#pragma once

namespace pruxa {

// Who stages the showroom for a fashion-week screen.
enum class FashionWeekStage { Offer, BonusOffer, MagazineCover };

// The fashion-week screens' way into the showroom: the player's model, dressed, on the stage the screen asks
// for; the campaign's own city dresses her in the campaign's look. Without a showroom the screens show their own
// frames only.
struct FashionWeekShowroom {
  static void Enter(FashionWeekStage stage, bool campaignCity = false);
  static void Exit(bool campaignCity);
};

}  // namespace pruxa
