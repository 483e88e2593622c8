/*
 * Runs the name-entry panel and saves the result to the player profile. ShowInfoUi stores the
 * caller's action and wires the controls; each edit goes through UpdateText, which enables the
 * complete button only for a valid name. Completing saves the typed name, closing saves one built
 * from the placeholder, and both mark the panel as answered, run the action and hide. Start must
 * run before a close, because it loads the placeholder string.
 */
#include "game/ui/popups/PlayerInfoUiController.h"

#include <utility>

#include "engine/text/Localization.h"
#include "engine/text/Utf8.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/services/PlayerInfoManager.h"
#include "game/services/Audio.h"
#include "game/ui/base/LocalizationHelper.h"

namespace pruxa {

namespace {
int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 1; }
void PlayButton() {
  Audio::Play(AudioType::Button);
}
void SaveProfile(const std::string& name) {
  if (PlayerInfoManager* info = PlayerInfoManager::Instance.Get()) info->SetData(name, "");
}
}  // namespace

void PlayerInfoUiController::Start() {
  placeHolderString_ =
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::USER_NAME_PLACEHOLDER, "BadGirl", false);
  // Shown through its term when there is one, so the Chinese interface shows it in Chinese.
  if (engine::Text* placeholder = PlaceHolderText.Get()) LocalizationHelper::SetTerm(*placeholder, placeHolderString_);
}

void PlayerInfoUiController::ShowInfoUi(Action onComplete) {
  onComplete_ = std::move(onComplete);
  if (engine::Button* complete = CompleteButton.Get()) {
    complete->onClick.Clear();
    complete->onClick.Add([this] {
      PlayButton();
      OnComplete();
    });
  }
  if (engine::Button* close = CloseButton.Get()) {
    close->onClick.Clear();
    close->onClick.Add([this] { OnClose(); });
  }
  if (engine::InputField* input = PlayerInput.Get()) {
    input->onValueChanged.Clear();
    // The event's argument is ignored; the text is read from the field itself, so UpdateText has
    // one source.
    input->onValueChanged.Add([this](const std::string&) {
      if (engine::InputField* field = PlayerInput.Get()) UpdateText(*field);
    });
  }
  // Starts disabled, so the player must edit the field before completing, even if it still holds
  // text from an earlier opening.
  ActivateCompleteButton(false);
  Show();
}

void PlayerInfoUiController::ActivateCompleteButton(bool state) {
  if (engine::Button* complete = CompleteButton.Get()) complete->SetInteractable(state);
}

// Saves the translation of "YOU", or the word itself when there is none, without marking the panel
// as answered or running the stored action.
void PlayerInfoUiController::SetUserDefaultData() {
  std::string you = engine::Localization::GetTranslation("YOU").value_or("");
  SaveProfile(you.empty() ? std::string("YOU") : you);
}

// True after either exit, so it also holds for a player who closed the panel without typing a
// name.
bool PlayerInfoUiController::IsUserEnterName() const { return VurnPrefAdapter::GetInt(PrefName, 0) == 1; }

void PlayerInfoUiController::UserEnterName() { VurnPrefAdapter::SetInt(PrefName, 1); }

bool PlayerInfoUiController::IsValidName(std::string_view name) {
  size_t units = 0, pos = 0;
  bool blank = true;
  char32_t cp = 0;
  while (pos < name.size()) {
    engine::Utf8::Next(name, pos, cp);
    // Code points above 0xFFFF take two UTF-16 units: 13 letters and one emoji make 15 and pass,
    // 14 letters and one emoji make 16 and fail.
    units += cp > 0xFFFF ? 2 : 1;
    if (!engine::Utf8::IsWhiteSpace(cp)) blank = false;
  }
  // An empty name never clears the blank flag, so it is refused too.
  return !blank && units <= kMaxNameUnits;
}

void PlayerInfoUiController::UpdateText(const engine::InputField& input) {
  userName_ = input.text();
  ActivateCompleteButton(IsValidName(userName_));
}

void PlayerInfoUiController::OnComplete() {
  // The name is saved exactly as typed, with surrounding spaces kept.
  SaveProfile(userName_);
  UserEnterName();
  ActivateCompleteButton(false);
  // Empties the member before the call, so the action runs once per ShowInfoUi, even if a button
  // is pressed again while the panel hides.
  if (Action done = std::exchange(onComplete_, nullptr)) done();
  Hide();
  EventUtility::Event(EventName::PLAYER_NAME_SAVE, LevelPlusOne());
}

void PlayerInfoUiController::OnClose() {
  UserEnterName();
  PlayButton();
  // With the default placeholder the profile's name becomes "BadGirl (you)".
  SaveProfile(placeHolderString_ + " (you)");
  if (Action done = std::exchange(onComplete_, nullptr)) done();
  Hide();
  EventUtility::Event(EventName::PLAYER_NAME_SKIPPED, LevelPlusOne());
}

}  // namespace pruxa
