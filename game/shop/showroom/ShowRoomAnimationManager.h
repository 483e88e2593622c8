/*
 * Offers three ways to pose the showroom model: offer states that also move the camera, shop
 * states that do not, and single triggers for callers that know the pose they want. All act on one
 * animator. Timed holds share one routine handle, so one freeze is tracked at a time.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"

namespace pruxa {

// The showroom model's poses: the offer and unlock poses with their camera presets, the shop poses, the
// magazine cover, and the speed freezes that hold a pose.
class ShowRoomAnimationManager : public engine::Component {
  ENGINE_TYPE(ShowRoomAnimationManager)
 public:
  // Shared by two switches that each accept a part of it and throw on the rest. SetAnimationState
  // rejects RoomUpgrade; SetAnimationStateShowRoom rejects CollectableItemShoes, Pet and
  // CollectableItemJewel.
  enum class RewardedAnimState {
    Idle = 0, Body = 1, Shoe = 2, Empty = 3, CollectableItemShoes = 4, Jewel = 5, BonusLevel = 6,
    RoomUpgrade = 7, Pet = 8, CollectableItemJewel = 10
  };
  // Numbered differently from RewardedAnimState: Body is 3 here and 1 there, so never cast one to
  // the other.
  enum class ShopAnimState { Idle = 0, Shoe = 1, Item = 2, Body = 3 };

  // Hashes are computed once and must match the animator's parameter names exactly, including
  // case.
  static inline const int RewardedShoe = engine::StringToHash("RewardedShoe");
  static inline const int RewardedPet = engine::StringToHash("RewardedPet");
  static inline const int RewardedBody = engine::StringToHash("RewardedBody");
  static inline const int Idle = engine::StringToHash("Idle");
  static inline const int ShopShoe = engine::StringToHash("ShopShoe");
  static inline const int ShopBody = engine::StringToHash("ShopBody");
  static inline const int ShopItem = engine::StringToHash("ShopItem");
  static inline const int HandOpeningId = engine::StringToHash("HandOpening");
  static inline const int FashionWeek = engine::StringToHash("FashionWeek");
  static inline const int GemBonus = engine::StringToHash("GemBonus");
  static inline const int RoomUpgrade = engine::StringToHash("RoomUpgrade");
  // All in seconds: the first is an offset into the body animation, the other two are waits before
  // a freeze.
  static constexpr float kRewardedBodyStart = 4, kRewardedBodyFreeze = 2, kMagazineFreeze = 1;

  engine::Ref<engine::Animator> RewardedAnimator;  // editor data
  float HandOpening = 0;

  void OnEnable() override;
  // Offer and unlock poses, each with its camera preset.
  void SetAnimationState(RewardedAnimState state);
  // Shop poses; the camera stays where it is.
  void SetAnimationStateShowRoom(RewardedAnimState state);
  // Triggers the fashion week pose and freezes it after one second, leaving the camera to the
  // caller.
  void SetMagazineCoverAnimation();
  void TriggerShopAnimation(ShopAnimState state);
  void SetHandOpening();
  void SetAnimator();

  // These shortcuts leave the camera alone. The body one also schedules a freeze; the others just
  // send their trigger.
  void SetIdleAnimation() { Trigger(Idle); }
  void SetRewardedShoeAnimation() { Trigger(RewardedShoe); }
  void SetRewardedBodyAnimation();
  void SetPetHoldAnimation() { Trigger(RewardedPet); }
  void TriggerBonusLevelAnimation() { Trigger(GemBonus); }
  void TriggerShopItemAnimation() { Trigger(ShopItem); }
  void TriggerShopBodyAnimation() { Trigger(ShopBody); }
  void TriggerShopShoeAnimation() { Trigger(ShopShoe); }
  void TriggerRoomUpgradeAnimation() { Trigger(RoomUpgrade); }

  // True while a freeze is still waiting, not once the pose is held.
  bool IsFreezePending() const { return _animDelay.IsRunning(); }

 private:
  void Trigger(int id);
  void SetSpeed(float speed);
  void StopDelay();
  void FreezeAfter(float seconds);
  engine::Routine SpeedAfter(float seconds, float speed);

  engine::RoutineHandle _animDelay;
};

}  // namespace pruxa
