/*
 * Declares the timer, phone and item switches behind the model's room animations. The enabled flag
 * gates the timer, and setting an animation by hand restarts the same count as a random pick. The
 * trigger hashes are computed once, during static initialization, and the enum's numbers choose
 * among them.
 */
#pragma once
#include <cstdint>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/showroom/ShowRoomAnimationManager.h"

namespace pruxa {


// The showroom model's idle moves in her room: every ten seconds of room view a random one of eight.
class RoomAnimationController : public engine::Component {
  ENGINE_TYPE(RoomAnimationController)
 public:
  // The numbers index the trigger table in SetAnimation, so both must keep the same order.
  ENGINE_ENUM_IN_CLASS(RoomAnimations, int, RoomIdle = 0, RoomWave = 1, RoomBackShow = 2, RoomNail = 3, RoomMusic = 4,
                       RoomSelfie = 5, RoomHot = 6, RoomLookAround = 7, RoomTexting = 8)
  ENGINE_ENUM_IN_CLASS(CustomTag, int, CustomItem = 0)
  static inline const int RoomIdle = engine::StringToHash("RoomIdle");
  static inline const int RoomWave = engine::StringToHash("RoomWave");
  static inline const int RoomBackShow = engine::StringToHash("RoomBackShow");
  static inline const int RoomNail = engine::StringToHash("RoomNail");
  static inline const int RoomMusic = engine::StringToHash("RoomMusic");
  static inline const int RoomSelfie = engine::StringToHash("RoomSelfie");
  static inline const int RoomHot = engine::StringToHash("RoomHot");
  static inline const int RoomLookAround = engine::StringToHash("RoomLookAround");
  static inline const int RoomTexting = engine::StringToHash("RoomTexting");
  // Seconds from the selfie trigger to the phone's appearance.
  static constexpr float SelfieDelay = 0.5f;
  static inline engine::Ref<RoomAnimationController> Instance;

  // Editor data.
  engine::Ref<ShowRoomAnimationManager> AnimationManager;
  engine::Ref<engine::GameObject> Phone;
  // Poses the phone takes for the selfie and texting moves; if one is unset, the phone stays
  // hidden in that move.
  engine::Ref<engine::Transform> SelfiePos, TextPos;
  engine::Ref<engine::Animator> CharacterAnimator;
  // Seeds each pick; unset, a fresh generator is seeded from the clock.
  std::function<int32_t()> Seed;

  void Awake() override;
  void FixedUpdate() override;

  void SetEnable(bool flag);
  void SetAnimation(RoomAnimations animation);
  void SelectRandomAnim();
  void SetMicIfCorvelle(bool active);
  // Opening shows the tagged items and closing hides them, for whatever model is selected; the
  // model check is in SetMicIfCorvelle.
  void OpenTheMic() { SetCustomItems(true); }
  void CloseTheMic() { SetCustomItems(false); }

  bool IsEnabled() const { return _isEnable; }
  float Elapsed() const { return _time; }

 private:
  void HidePhone();
  void ShowPhone(const engine::Transform& pose);
  void SetCustomItems(bool active);

  bool _isEnable = false;
  float _time = 0;
  // In seconds. A pick comes on the first fixed step where _time is above this value, not equal to
  // it.
  float _animTriggerTime = 10;
};

}  // namespace pruxa
