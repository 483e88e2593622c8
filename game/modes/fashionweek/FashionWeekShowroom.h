#pragma once

namespace pruxa {

// Who stages the showroom for a fashion-week screen.
enum class FashionWeekStage { Offer, BonusOffer, MagazineCover };

// The fashion-week screens' way into the showroom: the player's model, dressed, on the stage the screen asks
// for. Without a showroom in the scene the screens show their own frames only.
struct FashionWeekShowroom {
  static void Enter(FashionWeekStage stage);
  static void Exit();
};

}  // namespace pruxa
