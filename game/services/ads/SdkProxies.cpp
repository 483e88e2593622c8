/*
 * Passes the SDK's login, exit and text-validation results on to the game. A function made by
 * ToJava receives an engine enum value, turns it into its name with JavaName and gives that to the
 * proxy's on-method, which converts it to the game's own value and calls the held callback.
 * Without a callback, nothing is forwarded.
 */
#include "game/services/ads/SdkProxies.h"

namespace pruxa::tarvik {

using engine::PublisherAccount;

// The flag is raised before the callback runs, so a listener that asks for login info from inside
// the call already sees it.
void JavaLoginStateListener::onLoginStateChanged(std::string_view name) {
  Login::loginInfoChanged = true;  // the next GetLoginInfo asks the SDK again
  if (callback_) callback_->OnLoginStateChanged(Login::LoginStateFromJavaObj(name));
}

// The proxy must already be owned by a shared_ptr, or shared_from_this throws.
std::function<void(engine::PublisherLoginState)> JavaLoginStateListener::ToJava() {
  return [self = shared_from_this()](engine::PublisherLoginState s) {
    self->onLoginStateChanged(PublisherAccount::JavaName(s));
  };
}

void JavaExitCallback::onExitResult(std::string_view name) {
  if (callback_) callback_->OnExitResult(App::ExitResultFromJavaObj(name));
}

std::function<void(engine::PublisherExitResult)> JavaExitCallback::ToJava() {
  return [self = shared_from_this()](engine::PublisherExitResult r) { self->onExitResult(PublisherAccount::JavaName(r)); };
}

void JavaTextValidationCallback::onTextValidation(const std::string& text, std::string_view codeName) {
  if (callback_) callback_->OnTextValidation(Features::TextValidation::TextValidationResultFromJavaObj(text, codeName));
}

std::function<void(const std::string&, engine::TextValidationCode)> JavaTextValidationCallback::ToJava() {
  return [self = shared_from_this()](const std::string& text, engine::TextValidationCode code) {
    self->onTextValidation(text, PublisherAccount::JavaName(code));
  };
}

}  // namespace pruxa::tarvik
