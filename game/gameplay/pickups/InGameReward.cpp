/*
 * Shows the heel offer on a level that carries it and reports the item when it is taken. SetReward
 * stores the id it puts on the models, and Collect hands over that stored id instead of asking the
 * manager again, so the item shown is the item reported.
 */
#include "game/gameplay/pickups/InGameReward.h"

#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/economy/InGameRewardManager.h"

namespace pruxa {

void InGameReward::UpdateInGameReward() {
  GameManager* game = GameManager::Instance.Get();
  InGameRewardManager* rewards = InGameRewardManager::Instance.Get();
  if (game && rewards && !game->IsCustomEventLevel()) {
    const ItemId item = rewards->GetInGameRewardId();
    if (item != ItemId::EMPTY && rewards->IsLevelInGameRewarded(game->GetLevel())) {
      MarkCollectable();
      SetReward(item);
      rewards->HeelOfferActive();
      return;
    }
  }
  DisableObject();
}

void InGameReward::SetReward(ItemId item) {
  ShowOnModels(item);
  _selectedItemId = item;
}

ItemId InGameReward::Collect() {
  if (InGameRewardManager* rewards = InGameRewardManager::Instance.Get()) rewards->OnItemCollected(_selectedItemId);
  return _selectedItemId;
}

engine::Tween InGameReward::MakePulse(engine::Transform& parent) {
  engine::Sequence pulse = engine::Tweens::NewSequence();
  // One loop rises to 1.15 in 0.5 s and falls to 1 in another 0.5 s. It ends at the scale it
  // starts from, so Restart shows no jump.
  pulse.Append(engine::Tweens::Scale(parent, engine::Vector3::One() * 1.15f, 0.5f).SetEase(engine::Ease::Linear))
      .Append(engine::Tweens::Scale(parent, engine::Vector3::One(), 0.5f).SetEase(engine::Ease::Linear));
  pulse.SetLoops(-1, engine::LoopType::Restart);
  return pulse;
}

}  // namespace pruxa
