#include "tests/support/game/LevelBot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/LevelStarter.h"
#include "game/core/VurnGameManager.h"
#include "game/gameplay/motion/BalanceBehavior.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/motion/IceWalkBehavior.h"
#include "game/gameplay/runner/InputModule.h"
#include "game/ui/popups/AdPopUpController.h"
#include "game/ui/offers/ChallengeOfferUiController.h"
#include "game/ui/offers/ChallengeSuccessUiController.h"
#include "game/ui/levelend/FashionWeekFailUiController.h"
#include "game/ui/offers/FashionWeekOfferUiController.h"
#include "game/ui/levelend/ChestGridPart.h"
#include "game/ui/levelend/ChestUnlockController.h"
#include "game/ui/offers/FashionLeagueOfferUiController.h"
#include "game/ui/league/FashionLeagueEventEndUiController.h"
#include "game/ui/league/FashionLeagueRemainderUi.h"
#include "game/ui/league/FashionLeagueUiController.h"
#include "game/ui/offers/ItemOfferUiController.h"
#include "game/ui/popups/NotifConcentUiController.h"
#include "game/ui/offers/PetOfferUiController.h"
#include "game/ui/popups/RateUiController.h"
#include "game/ui/base/UiController.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/offers/UnlockUiController.h"
#include "game/shop/screen/ShopCanvasController.h"
#include "game/ui/levelend/WinUiController.h"
#include "tests/support/game/LevelRoute.h"

namespace pruxa::test {

using engine::Input;
using engine::PointerType;
using engine::Vector2;
using engine::Vector3;
using States = CharacterStateController::States;

namespace {

constexpr Vector2 kPress{540, 900};  // the runway under the menu, clear of its buttons
constexpr float kMaxDragPerFrame = 80;

// The steering of one run: a pointer held from the tap to start and moved a little every frame.
class Steering {
 public:
  explicit Steering(engine::test::HeadlessWorld& hw) : hw_(hw) {}
  void Press() {
    at_ = kPress;
    Input::InjectPointer(PointerType::Down, at_);
    held_ = true;
  }
  void Release() {
    if (!held_) return;
    Input::InjectPointer(PointerType::Up, at_);
    held_ = false;
  }
  // Drags by dx pixels this frame; a finger near the screen's edge is lifted and put down in the middle.
  void Drag(float dx) {
    if (!held_) {
      Press();
      return;
    }
    if (at_.x + dx < 60 || at_.x + dx > 1020) {
      Release();
      hw_.Step();
      Press();
      return;
    }
    at_.x += dx;
    Input::InjectPointer(PointerType::Move, at_);
  }

 private:
  engine::test::HeadlessWorld& hw_;
  Vector2 at_ = kPress;
  bool held_ = false;
};

// Her lateral place: across a forward-running leg from the route's centre line, else across the corridor her
// bounds keep (a leg after a corner).
struct Place {
  float lateral = 0, target = 0;
};

Place Where(const CharacterController& body, const LevelRoute& route) {
  const Vector3 p = body.Position();
  const Vector3 forward = body.transform()->Forward();
  if (forward.z > 0.9f) return {p.x - route.CentreAt(p.z), route.OffsetAt(p.z)};
  const Vector3 local = engine::Quaternion::Inverse(body.Bounds.Rotation) * (p - body.Bounds.Center);
  return {local.x, 0};
}

constexpr float kIceRollRate = 0.2f;  // the ice turns her by this share of its rate (the remote default)

// The drag (pixels) that steers her roll rate, `rate` in degrees per second over `rollRate`, towards one that
// stands her up within half a second. A drag against the roll counts `nonlinearity` times as much.
float CounterRoll(const CharacterController& body, float rate, float sensitivity, float nonlinearity,
                  float rollRate) {
  const Vector3 up = body.transform()->Up();
  const float roll = Vector3::SignedAngle(Vector3::Up(), up, body.transform()->Forward());
  const float wanted = -roll / (0.5f * rollRate);
  const float change = rate - wanted;  // a drag of d pixels changes the rate by -d * sensitivity (times the gain)
  float dx = change / sensitivity;
  if ((dx > 0) == (rate > 0)) dx /= nonlinearity;  // against the roll
  return std::clamp(dx * 0.5f, -15.0f, 15.0f);
}

}  // namespace

std::string LevelRun::Describe() const {
  std::ostringstream s;
  s << (won ? "won" : failed ? "failed" : "unfinished") << " after " << frames << " frames, " << heelsAtFinish
    << " heels at the finish, x" << multiplier;
  return s.str();
}

LevelRun LevelBot::PlayLevel(const SerializedLevel& record, int maxFrames) {
  const LevelRoute route(record);
  return Play([&route]() -> const LevelRoute& { return route; }, maxFrames);
}

LevelRun LevelBot::PlayChanging(const std::function<SerializedLevel()>& layout, int maxFrames) {
  std::optional<LevelRoute> route;
  return Play([&]() -> const LevelRoute& { return route.emplace(layout()); }, maxFrames);
}

LevelRun LevelBot::Play(const std::function<const LevelRoute&()>& routeNow, int maxFrames) {
  LevelRun run;
  auto won = VurnGameManager::OnLevelComplete.Add([&] { run.won = true; });
  auto failed = VurnGameManager::OnLevelFail.Add([&] { run.failed = true; });
  Steering steering(hw_);
  // The tap to start, kept held as the steering finger; a popup over the menu is closed first.
  auto started = [] { return GameManager::Instance && GameManager::Instance->IsLevelStarted(); };
  for (int tries = 0; tries < 300 && !started(); ++tries) {
    if (TapAnExit()) continue;
    steering.Press();
    hw_.Step();
    if (started()) break;
    steering.Release();
    hw_.Step();
  }
  for (run.frames = 1; run.frames < maxFrames && !run.won && !run.failed; ++run.frames) {
    CharacterManager* characters = CharacterManager::Instance.Get();
    engine::GameObject* character = characters ? characters->Character() : nullptr;
    auto* body = character ? character->GetComponent<CharacterController>() : nullptr;
    auto* states = character ? character->GetComponent<CharacterStateController>() : nullptr;
    if (!body || !states) {
      hw_.Step();
      continue;
    }
    auto* heels = character->GetComponent<HeelController>();
    const LevelRoute& route = routeNow();
    if (run.heelsAtFinish < 0 && route.FinishZ() > 0 && body->Position().z >= route.FinishZ())
      run.heelsAtFinish = heels ? heels->Height : 0;
    const InputModule* input = states->Input();
    const float sensitivity = std::max(input ? input->Sensitivity() : 1.0f, 0.05f);
    const float fixed = engine::Time::FixedDeltaTime();
    // Sideways movement given but not yet applied by the body.
    const float pending = Vector3::Dot(body->MovementBuffer(), body->transform()->Right());
    auto* animator = character->GetComponentInChildren<engine::Animator>();
    float dx = 0;
    switch (states->GetState()) {
      case States::Balance: {
        auto* beam = animator ? animator->GetBehaviour<BalanceBehavior>() : nullptr;
        dx = beam ? CounterRoll(*body, beam->AngularVelocity(), sensitivity, beam->InputNonlinearity, 1) : 0;
        break;
      }
      case States::IceWalk: {
        auto* ice = animator ? animator->GetBehaviour<IceWalkBehavior>() : nullptr;
        dx = ice && ice->IsRotate ? CounterRoll(*body, ice->AngularVelocity(), sensitivity, ice->InputNonlinearity,
                                                kIceRollRate)
                                  : 0;
        break;
      }
      case States::Zipline:
      case States::Roller:
      case States::Win:
      case States::WinWalk:
        break;
      default: {
        const Place at = Where(*body, route);
        dx = std::clamp((at.target - at.lateral - pending) / (sensitivity * fixed), -kMaxDragPerFrame,
                        kMaxDragPerFrame);
        if (std::fabs(dx) < 0.5f) dx = 0;
        break;
      }
    }
    steering.Drag(dx);
    hw_.Step();
  }
  steering.Release();
  hw_.Step();
  VurnGameManager::OnLevelComplete.Remove(won);
  VurnGameManager::OnLevelFail.Remove(failed);
  if (run.won) {
    const GameManager* game = GameManager::Instance.Get();
    run.multiplier = game ? game->CompleteContext().gemMultiplier : 0;
  }
  return run;
}

namespace {

// The exit button of a shown screen of type T (any of them, subclasses too), once it can be pressed; `shown`
// gets the screen's own type name.
template <class T>
engine::Button* ExitOf(engine::GameObject& ui, engine::Ref<engine::Button> T::*exit, std::string* shown = nullptr) {
  for (T* screen : ui.GetComponentsInChildren<T>(true)) {
    if (!screen->IsShown()) continue;
    engine::Button* b = (screen->*exit).Get();
    if (b && b->gameObject()->ActiveInHierarchy() && b->IsInteractable()) {
      if (shown) *shown = screen->TypeName();
      return b;
    }
  }
  return nullptr;
}

}  // namespace

bool LevelBot::TapAnExit() {
  UiLocator* locator = UiLocator::Instance.Get();
  if (!locator) return false;
  engine::GameObject& ui = *locator->gameObject();
  // The chest room: every key opens a chest before the room can be left.
  for (ChestUnlockController* chest : ui.GetComponentsInChildren<ChestUnlockController>(true)) {
    if (!chest->IsShown() || chest->KeysLeft() <= 0) continue;
    for (const auto& part : chest->Chests()) {
      ChestGridPart* c = part.Get();
      engine::Button* b = c && !c->IsOpened() ? c->Button.Get() : nullptr;
      if (!b || !b->IsInteractable() || !b->gameObject()->ActiveInHierarchy()) continue;
      if (screensSeen_.empty() || screensSeen_.back() != "ChestUnlockController")
        screensSeen_.push_back("ChestUnlockController");
      const Vector3 p = b->transform()->Position();
      hw_.Tap({p.x, p.y});
      return true;
    }
  }
  // Each screen's plain exit: never an ad, a purchase or a special level's start.
  struct Exit {
    const char* name;
    engine::Button* button;
  };
  std::string offer = "ItemOfferUiController";  // heel, jewel and item offers, each by its own name
  engine::Button* offerExit = ExitOf(ui, &ItemOfferUiController::LoseButton, &offer);
  const Exit exits[] = {
      {"WinUiController", ExitOf(ui, &WinUiController::NextButton)},
      {"UnlockUiController", ExitOf(ui, &UnlockUiController::LoseButton)},
      {offer.c_str(), offerExit},
      {"PetOfferUiController", ExitOf(ui, &PetOfferUiController::LoseButton)},
      {"ChestUnlockController", ExitOf(ui, &ChestUnlockController::LoseIt)},
      {"ChallengeOfferUiController", ExitOf(ui, &ChallengeOfferUiController::LaterButton)},
      {"ChallengeSuccessUiController", ExitOf(ui, &ChallengeSuccessUiController::HideButton)},
      {"FashionLeagueOfferUiController", ExitOf(ui, &FashionLeagueOfferUiController::LoseButton)},
      {"FashionLeagueEventEndUiController", ExitOf(ui, &FashionLeagueEventEndUiController::ActionButton)},
      {"FashionLeagueRemainderUi", ExitOf(ui, &FashionLeagueRemainderUi::LaterButton)},
      {"FashionLeagueUiController", ExitOf(ui, &FashionLeagueUiController::BackButton)},
      {"FashionWeekOfferUiController", ExitOf(ui, &FashionWeekOfferUiController::LoseButton)},
      {"FashionWeekFailUiController", ExitOf(ui, &FashionWeekFailUiController::LoseButton)},
      {"NotifConcentUiController", ExitOf(ui, &NotifConcentUiController::LaterButton)},
      {"RateUiController", ExitOf(ui, &RateUiController::LaterButton)},
      {"AdPopUpController", ExitOf(ui, &AdPopUpController::CloseButton)},
      {"ShopCanvasController", ExitOf(ui, &ShopCanvasController::ExitButton)},  // a landing on the models page
  };
  for (const Exit& e : exits) {
    if (!e.button) continue;
    if (screensSeen_.empty() || screensSeen_.back() != e.name) screensSeen_.push_back(e.name);
    const Vector3 p = e.button->transform()->Position();
    hw_.Tap({p.x, p.y});
    return true;
  }
  return false;
}

std::string LevelBot::ShownScreens() {
  std::string names;
  UiLocator* locator = UiLocator::Instance.Get();
  if (!locator) return names;
  for (UiController* screen : locator->gameObject()->GetComponentsInChildren<UiController>(true))
    if (screen->IsShown()) names += std::string(names.empty() ? "" : ", ") + screen->TypeName();
  return names;
}

bool LevelBot::ContinueToNextLevel(int maxFrames) {
  bool built = false;
  auto initialized = GameManager::OnLevelInitialized.Add([&] { built = true; });
  bool done = false;
  for (int i = 0; i < maxFrames && !done; ++i) {
    if (!TapAnExit()) hw_.Step();
    const GameManager* game = GameManager::Instance.Get();
    done = built && game && !game->IsPlaying && LevelStarter::IsCheckingInput();
  }
  GameManager::OnLevelInitialized.Remove(initialized);
  return done;
}

LevelRun PlayLevel(engine::test::HeadlessWorld& hw, const SerializedLevel& record) {
  return LevelBot(hw).PlayLevel(record);
}

}  // namespace pruxa::test
