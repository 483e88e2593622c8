/*
 * Forwards the game's requests for privacy, support, sharing, pause and text checks to the
 * publisher SDK. Most calls pass straight through; customer support answers are fetched once and
 * kept, and text validation results come back through a proxy.
 */
#include "game/services/Features.h"

#include "engine/platform/PublisherAccount.h"
#include "engine/platform/PublisherFeatures.h"
#include "engine/platform/PublisherSdk.h"
#include "game/services/ads/SdkProxies.h"

namespace pruxa {

using engine::PublisherFeatures;

void Features::PrivacyPolicy::ShowPrivacyPolicyDialog() { engine::PublisherSdk::ShowPrivacyPolicyDialog(); }

// Fetches permission and text together on first use. The support methods call this first, so none
// of them depends on another having run before.
void Features::CustomerSupport::CheckFromJava() {
  if (isJavaChecked) return;
  isAllowed = PublisherFeatures::IsCustomerSupportAllowed();
  customerSupportText = PublisherFeatures::GetCustomerSupportText();
  isJavaChecked = true;
}

bool Features::CustomerSupport::IsCustomerSupportAllowed() {
  CheckFromJava();
  return isAllowed;
}

std::string Features::CustomerSupport::GetCustomerSupportText() {
  CheckFromJava();
  return customerSupportText;
}

void Features::CustomerSupport::ShowCustomerSupporDialog() {
  CheckFromJava();
  // Does nothing when support is not allowed, so callers need not ask first.
  if (isAllowed) PublisherFeatures::ShowCustomerSupporDialog();
}

void Features::GameEvents::OnGamePaused() { PublisherFeatures::OnGamePaused(); }

void Features::Social::SharePictureAndText(const std::string& desc, const std::string& imageAbsolutePath) {
  PublisherFeatures::ShareTextAndPicture(desc, imageAbsolutePath);
}

// The callback travels inside a proxy, and what ToJava returns is what the SDK calls with the
// result.
void Features::TextValidation::ValidateText(const std::string& text, std::shared_ptr<ITextValidationCallback> callback) {
  engine::PublisherAccount::ValidateText(
      text, std::make_shared<tarvik::JavaTextValidationCallback>(std::move(callback))->ToJava());
}

Features::TextValidation::TextValidationResult Features::TextValidation::TextValidationResultFromJavaObj(
    const std::string& text, std::string_view codeName) {
  return TextValidationResult{text, ResultCodeFromJavaObj(codeName)};
}

// Matches the SDK's code by its enum name. A name the game does not know becomes CHECK_FAILED, so
// an unfamiliar code is never mistaken for another result.
Features::TextValidation::ResultCode Features::TextValidation::ResultCodeFromJavaObj(std::string_view name) {
  return engine::EnumParse<ResultCode>(name).value_or(ResultCode::CHECK_FAILED);
}

}  // namespace pruxa
