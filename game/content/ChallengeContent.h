#pragma once

namespace pruxa {

struct ChallengePaths {
  static constexpr const char* kOffer = "UI/ChallengeOffer";
  static constexpr const char* kSuccess = "UI/ChallengeSuccess";
  static constexpr const char* kList = "UI/ChallengeList";
  static constexpr const char* kFullScreenList = "UI/ChallengeFullScreenList";
};

// Registers the challenge entry and success screens' templates (layout and look at 1080x1920). Safe to call again.
void RegisterChallengeContent();

}  // namespace pruxa
