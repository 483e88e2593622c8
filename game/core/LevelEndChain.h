#pragma once
#include <functional>

#include "game/core/GameManager.h"

namespace pruxa {

// The screens between the end of a level and the next level build: on a win the offer, chest, win and unlock
// steps and the special-level offers; on a fail the fail, second-chance or result screens. Each step whose
// screen is missing goes straight on, so every chain reaches the next level build.
class LevelEndChain {
 public:
  explicit LevelEndChain(GameManager& game) : game_(game) {}
  LevelEndChain(const LevelEndChain&) = delete;
  LevelEndChain& operator=(const LevelEndChain&) = delete;

  const GameManager::LevelCompleteContext& Context() const { return context_; }

  // Pays the level's gems and opens the first completion step.
  void CallLevelCompleteUi(int gemMultiplier);
  void ShowChest();
  void ShowWinCanvas();
  void CheckChallengeAndRewardedOnComplete();
  void UnlockNextItemUI(const std::function<void()>& onShowChallenge);
  void ShowCustomEventOffer(int level);
  void ShowDsBonusLevelOffer();
  void ShowInter();
  void ShowFailInter();
  void FailChain();

 private:
  GameManager& game_;
  GameManager::LevelCompleteContext context_;
};

}  // namespace pruxa
