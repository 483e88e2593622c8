#pragma once

namespace pruxa {

struct HintsPaths {
  static constexpr const char* kLeagueOffer = "UI/FashionLeagueOffer";
  static constexpr const char* kTicketPopup = "UI/TicketPopup";
  static constexpr const char* kBeamTutorial = "UI/BeamTutorial";
  static constexpr const char* kDragHint = "UI/DragHint";
};

// Registers the league invitation, the ticket popup, the beam hint and the hand's drag hint (its own overlay) (layout and look at 1080x1920). Safe to
// call again.
void RegisterHintsContent();

}  // namespace pruxa
