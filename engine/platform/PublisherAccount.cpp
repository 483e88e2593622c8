/*
 * Answers login, exit and text-validation calls from one file-level state that the setters script
 * beforehand, and notes each SDK-style call in a list. A login copies the scripted account over
 * the current one, which GetLoginInfo then returns; exit and validation hand back a scripted
 * result. Results reach callbacks through Dispatcher::Post, and each post carries the value as it
 * stood at the call, so a later setter affects only later calls.
 */
#include "engine/platform/PublisherAccount.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
struct State {
  std::function<void(PublisherLoginState)> loginListener;
  PublisherLoginInfo current;
  // The three proof strings stay empty, so an unscripted login is logged in but carries no proof.
  PublisherLoginInfo onDoLogin{"player", "", "", "", PublisherLoginState::LoggedIn};
  PublisherExitResult exitResult = PublisherExitResult::Exiting;
  TextValidationCode validation = TextValidationCode::Valid;
  std::vector<std::string> calls;
};
State g;
StaticReset reset([] { PublisherAccount::Reset(); });
}  // namespace

void PublisherAccount::RegisterLoginStateListener(std::function<void(PublisherLoginState)> listener) {
  g.calls.emplace_back("registerLoginStateListener");
  // Replaces the former listener. Registering reports nothing about the present state; the next
  // DoLogin does.
  g.loginListener = std::move(listener);
}

PublisherLoginInfo PublisherAccount::GetLoginInfo() {
  g.calls.emplace_back("getLoginInfo");
  return g.current;
}

void PublisherAccount::DoLogin() {
  g.calls.emplace_back("doLogin");
  // Stored before the post, so a listener that calls GetLoginInfo sees the new account. The login
  // changes even when no listener is set.
  g.current = g.onDoLogin;
  if (auto listener = g.loginListener) Dispatcher::Post([listener, state = g.current.state] { listener(state); });
}

void PublisherAccount::Exit(std::function<void(PublisherExitResult)> callback) {
  g.calls.emplace_back("exit");
  if (callback) Dispatcher::Post([callback, result = g.exitResult] { callback(result); });
}

void PublisherAccount::ShowDefaultExitDialog(std::function<void(PublisherExitResult)> callback) {
  g.calls.emplace_back("showDefaultExitDialog");
  if (callback) Dispatcher::Post([callback, result = g.exitResult] { callback(result); });
}

void PublisherAccount::ExitApp() { g.calls.emplace_back("exitApp"); }

std::string_view PublisherAccount::JavaName(PublisherLoginState state) {
  switch (state) {
    case PublisherLoginState::LoggedIn: return "LOGGED_IN";
    case PublisherLoginState::LoggedInAsGuest: return "LOGGED_IN_AS_GUEST";
    case PublisherLoginState::LoggedOut: return "LOGGED_OUT";
  }
  // Reached only by a value outside the enumerators, which gives an empty view.
  return {};
}

std::string_view PublisherAccount::JavaName(PublisherExitResult result) {
  switch (result) {
    case PublisherExitResult::Exiting: return "EXITING";
    case PublisherExitResult::Cancelled: return "CANCELLED";
    case PublisherExitResult::NeedToShowDialog: return "NEED_TO_SHOW_DIALOG";
  }
  return {};
}

std::string_view PublisherAccount::JavaName(TextValidationCode code) {
  switch (code) {
    case TextValidationCode::Valid: return "VALID";
    case TextValidationCode::Invalid: return "INVALID";
    case TextValidationCode::CheckFailed: return "CHECK_FAILED";
  }
  return {};
}

void PublisherAccount::ValidateText(std::string text,
                                    std::function<void(const std::string&, TextValidationCode)> callback) {
  g.calls.emplace_back("validateText");
  if (callback) Dispatcher::Post([callback, text = std::move(text), code = g.validation] { callback(text, code); });
}

void PublisherAccount::SetLoginOnDoLogin(PublisherLoginInfo info) { g.onDoLogin = std::move(info); }
void PublisherAccount::SetExitResult(PublisherExitResult result) { g.exitResult = result; }
void PublisherAccount::SetTextValidation(TextValidationCode code) { g.validation = code; }
const std::vector<std::string>& PublisherAccount::Calls() { return g.calls; }
// Callbacks already posted hold their own copies of listener and result, so this does not recall
// them.
void PublisherAccount::Reset() { g = State(); }

}  // namespace engine
