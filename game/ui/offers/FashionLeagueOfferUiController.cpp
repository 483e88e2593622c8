/*
 * Invites the player to a fashion league, with a dressed model in the showroom, the city's name
 * and photo, and looping music. Show sets the stage and reveals the join button first and the lose
 * button after a delay. Joining opens the league and hides the main menu, while declining only
 * reports the choice; both run the completion callback and then Hide. Hide stops the music and
 * gives back the stage and top bar, so leaving by another route must go through it too.
 */
#include "game/ui/offers/FashionLeagueOfferUiController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "game/core/EventUtility.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/services/Audio.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/base/ScreenCalls.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"

#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShopShowroomManager.h"
#include "game/shop/showroom/ShowRoomPlatform.h"
#include "game/economy/InventoryManager.h"
namespace pruxa {

using screen_calls::LevelPlusOne;

void FashionLeagueOfferUiController::OnEnable() {
  if (engine::Button* join = JoinButton.Get())
    subscriptions_.Add(join->onClick, this, &FashionLeagueOfferUiController::OnJoin);
  if (engine::Button* lose = LoseButton.Get())
    subscriptions_.Add(lose->onClick, this, &FashionLeagueOfferUiController::OnLose);
}

// Pairs with OnEnable: without the clear, each new enable would add a second set of handlers and
// one press would join twice.
void FashionLeagueOfferUiController::OnDisable() {
  subscriptions_.Clear();
}

// Translation keys are upper case, so "Paris" is looked up as "PARIS". Without a translation the
// upper-case key itself is shown.
std::string FashionLeagueOfferUiController::CityText(const std::string& name) {
  const std::string term = engine::Culture::ToUpperInvariant(name);
  return engine::Localization::GetTranslation(term).value_or(term);
}

void FashionLeagueOfferUiController::Show(const FashionLeagueData& fashionData, Action onComplete) {
  _onComplete = std::move(onComplete);
  // The buttons may still be visible from an earlier offer, so both are hidden until ShowButtons
  // brings them back in turn.
  HideButtons();
  if (engine::Image* photo = Photo.Get()) photo->SetSprite(fashionData.Photo);
  if (ShopShowroomManager* stage = ShopShowroomManager::Instance.Get()) stage->OpenShowRoomCamera(true);
  if (RenderCameraController* camera = RenderCameraController::Instance.Get()) camera->SetFashionWeek();
  if (ShopShowroomManager* stage = ShopShowroomManager::Instance.Get()) {
    stage->ActivateFashionWeekBackground(true);
    stage->SetDirectSalesItem(DSType::None);
  }
  InventoryManager* inventory = InventoryManager::Instance.Get();
  // Dressing needs both the dresser and the inventory, which supplies the player's active state;
  // if either is missing the model stays as it was.
  if (ShopShowRoomCharacterManager* dresser = ShopShowRoomCharacterManager::Instance.Get(); dresser && inventory)
    dresser->SetExtension(inventory->GetUserActiveGameState(), ShopShowRoomCharacterManager::UseCase::FashionLeagueOffer,
                          ItemType::SKIN);
  if (ShadowTextComponent* city = CityName.Get()) city->SetText(CityText(fashionData.RemoteData.name), true);
  // This loop keeps playing until it is stopped, which OnJoin and Hide both do.
  Audio::Play(AudioType::RewardedLoop);
  Audio::Play(AudioType::Rewarded);
  UiLocator::HideUi<TopBarUiController>();
  StartRoutine(ShowButtons());
  UiController::Show();
}

// Joining is offered at once, while declining has to wait for _loseButtonDelay seconds.
engine::Routine FashionLeagueOfferUiController::ShowButtons() {
  if (engine::Button* join = JoinButton.Get()) join->gameObject()->SetActive(true);
  co_await engine::Wait::Seconds(_loseButtonDelay);
  if (engine::Button* lose = LoseButton.Get()) lose->gameObject()->SetActive(true);
}

void FashionLeagueOfferUiController::HideButtons() {
  for (engine::Button* button : {JoinButton.Get(), LoseButton.Get()})
    if (button) button->gameObject()->SetActive(false);
}

void FashionLeagueOfferUiController::OnJoin() {
  // Stopped here already, before the league opens, though Hide at the end would stop it as well.
  Audio::Stop(AudioType::RewardedLoop);
  Audio::Play(AudioType::Button);
  if (FashionLeagueManager* league = FashionLeagueManager::Instance.Get()) league->Show(0, false);
  EventUtility::Event(EventName::FASHION_LEAGUE_JOINED, LevelPlusOne());
  // Runs a local copy, so the callback stays alive even if it opens this screen again and thereby
  // replaces _onComplete.
  if (Action done = _onComplete) done();
  if (IntroManager* intro = IntroManager::Instance.Get()) intro->Hide(true);
  Hide();
}

// Plays no button sound itself, because Hide does.
void FashionLeagueOfferUiController::OnLose() {
  EventUtility::Event(EventName::FASHION_LEAGUE_LATER, LevelPlusOne());
  if (Action done = _onComplete) done();
  Hide();
}

// The fashion background and the camera were switched on by Show and are shared with other
// showroom screens, so they are reset before the base class hides this one.
void FashionLeagueOfferUiController::Hide() {
  Audio::Stop(AudioType::RewardedLoop);
  Audio::Play(AudioType::Button);
  if (TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>()) bar->Show();
  if (ShopShowroomManager* stage = ShopShowroomManager::Instance.Get()) {
    stage->CloseShowRoomCamera();
    stage->ActivateFashionWeekBackground(false);
  }
  UiController::Hide();
}

}  // namespace pruxa
