#pragma once

namespace pruxa {

struct HintsPaths {
  static constexpr const char* kLeagueOffer = "UI/FashionLeagueOffer";
  static constexpr const char* kTicketPopup = "UI/TicketPopup";
  static constexpr const char* kBeamTutorial = "UI/BeamTutorial";
};

// Registers the league invitation, the ticket popup and the beam hint (layout and look at 1080x1920). Safe to
// call again.
void RegisterHintsContent();

}  // namespace pruxa
