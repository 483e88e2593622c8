#pragma once
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/anim/Animator.h"
#include "game/gameplay/runner/InputModule.h"


namespace pruxa {

// Decides the character's movement mode: each state fires the animator trigger of its name, whose animator state
// carries the behaviour doing the work. Also ticks the steering input and fails a character that fell too deep.
class CharacterStateController : public engine::Component {
  ENGINE_TYPE(CharacterStateController)
 public:
  ENGINE_ENUM_IN_CLASS(States, int, None = 0, Idle = 1, Walk = 2, Slide = 3, Balance = 4, Fail = 5, Win = 6,
                       WinWalk = 7, Roller = 8, IceWalk = 9, ShortJump = 10, LongJump = 11, Fall = 12, Zipline = 13)

  static constexpr const char* kTrip = "Trip";
  static constexpr const char* kDance = "Dance";
  static constexpr const char* kTurn = "Turn";
  static constexpr const char* kRandomNumber = "RandomNumber";

  CharacterStateController() = default;

  engine::Event<States> OnStateChanged;

  engine::Vector3 NewIntroRotation{0, -175, 0};
  bool WoohooSoundBool = true;
  float FailYLevel = -100;

  InputModule* Input() const { return inputModule_.Get(); }
  void SetInputModule(InputModule* input) { inputModule_ = input; }

  void SetState(States state);
  States GetState() const { return currentState_; }
  void StartStateController() { SetState(States::Walk); }
  void SetWinState() { SetState(States::Win); }
  void SetFailState();
  void TriggerTrip();
  // The hand wave 0.75 s later.
  void TriggerDance();
  void TriggerTurn();
  void TurnCharacter();
  void SetNewIntroRotation();
  void GenerateRandomNumber();
  void TriggerDeath();
  void SetGender(bool isMale) { isMale_ = isMale; }
  bool GetGender() const { return isMale_; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void TriggerHandWave();
  void SendFailPositionEvent();
  void CheckPositionAndFail();

  bool isMale_ = false;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<InputModule> inputModule_;
  States currentState_ = States::None;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
