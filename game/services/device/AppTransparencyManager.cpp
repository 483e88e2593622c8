/*
 * Runs a consent popup through one or two panels and then removes it. Show opens the first panel
 * needed and remembers whether the second was asked for. The button handlers save that a step was
 * answered and either move on to the second panel or call Hide, which fades the popup out and
 * destroys its object.
 */
#include "game/services/device/AppTransparencyManager.h"

#include "engine/platform/Url.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/core/Quilm.h"
#include "game/core/RemoteConfig.h"

namespace pruxa {

void AppTransparencyManager::SetActive(const engine::Ref<engine::GameObject>& panel, bool active) {
  if (engine::GameObject* go = panel.Get()) go->SetActive(active);
}

void AppTransparencyManager::SetupButtons() {
  // Old handlers are cleared first because Show binds the buttons on each call; otherwise one tap
  // would run its action several times.
  const auto bind = [this](const engine::Ref<engine::Button>& button, void (AppTransparencyManager::*action)()) {
    if (engine::Button* b = button.Get()) {
      b->onClick.Clear();
      b->onClick.Add([this, action] { (this->*action)(); });
    }
  };
  bind(AcceptTermsButton, &AppTransparencyManager::AcceptTerms);
  bind(AcceptTransparencyButton, &AppTransparencyManager::AcceptTransparency);
  bind(RejectTransparencyButton, &AppTransparencyManager::RejectTransparency);
  bind(PrivacyPolicyButton, &AppTransparencyManager::OpenPrivacy);
  bind(TermsPolicyButton, &AppTransparencyManager::OpenTerms);
}

// When both steps are asked for, only the terms open here, and AcceptTerms uses the stored
// showTransparency_ to open the other. With neither, the popup closes straight away. A link
// missing from the remote config becomes an empty string.
void AppTransparencyManager::Show(bool showTerms, bool showTransparency) {
  SetupButtons();
  if (engine::CanvasGroup* group = CanvasGroup.Get()) {
    group->SetAlpha(0);
    engine::Tweens::Fade(*group, 1, kFade);
  }
  termsUrl_ = RemoteConfig::GetInstance().Get(TermsUrlKey).value_or("");
  privacyUrl_ = RemoteConfig::GetInstance().Get(PrivacyUrlKey).value_or("");
  showTerms_ = showTerms;
  showTransparency_ = showTransparency;
  if (showTerms) {
    ShowTermsPopup();
    SetActive(AppTransparency, false);
  } else if (showTransparency) {
    ShowTransparencyPopup();
    SetActive(Terms, false);
  } else {
    Hide();
  }
}

void AppTransparencyManager::ShowTermsPopup() {
  Quilm::Event("idfa_consent_shown", 0);
  SetActive(Terms, true);
}

void AppTransparencyManager::ShowTransparencyPopup() {
  Quilm::Event("apple_idfa_consent_shown", 0);
  SetActive(AppTransparency, true);
}

void AppTransparencyManager::AcceptTerms() {
  SetActive(Terms, false);
  Quilm::Event("idfa_consent_accepted", 0);
  // Saved before the second step opens, so closing the app there does not lose this answer.
  engine::PlayerPrefs::SetInt(ShowTermsKey, 1);
  engine::PlayerPrefs::Save();
  if (showTransparency_)
    engine::Tweens::DelayedCall(kFade, [this] { ShowTransparencyPopup(); }).SetTarget(*this);
  else
    Hide();
}

void AppTransparencyManager::AcceptTransparency() {
  engine::PlayerPrefs::SetInt(ShowTransparencyKey, 1);
  engine::PlayerPrefs::Save();
  Quilm::Event("apple_idfa_consent_accepted", 0);
  Hide();
}

// Stores the same 1 as accepting does: the key records that the question was answered, not how.
// Only the analytics event tells the two apart.
void AppTransparencyManager::RejectTransparency() {
  engine::PlayerPrefs::SetInt(ShowTransparencyKey, 1);
  engine::PlayerPrefs::Save();
  Quilm::Event("apple_idfa_consent_rejected", 0);
  Hide();
}

// Destruction waits for kFade, the length of the fade itself; destroying at once would cut the
// fade off.
void AppTransparencyManager::Hide() {
  SetActive(Terms, false);
  SetActive(AppTransparency, false);
  if (engine::CanvasGroup* group = CanvasGroup.Get()) engine::Tweens::Fade(*group, 0, kFade);
  engine::Tweens::DelayedCall(kFade, [this] { engine::Destroy(*gameObject()); }).SetTarget(*this);
}

void AppTransparencyManager::OpenTerms() { engine::Url::Open(termsUrl_); }

void AppTransparencyManager::OpenPrivacy() { engine::Url::Open(privacyUrl_); }

}  // namespace pruxa
