#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PublisherLoginState { LoggedIn, LoggedInAsGuest, LoggedOut };
enum class PublisherExitResult { Exiting, Cancelled, NeedToShowDialog };
enum class TextValidationCode { Valid, Invalid, CheckFailed };

struct PublisherLoginInfo {
  std::string playerId;
  std::string kid, payload, signature;  // the login's proof; empty when there is none
  PublisherLoginState state = PublisherLoginState::LoggedOut;
};

// Stand-in for the publisher SDK's account side: login, exit and text validation, answered with scripted
// values through the dispatcher. Calls are recorded by their SDK method names.
class PublisherAccount {
 public:
  static void RegisterLoginStateListener(std::function<void(PublisherLoginState)> listener);
  static PublisherLoginInfo GetLoginInfo();
  static void DoLogin();  // becomes the scripted login (logged in when none is set) and reports its state
  static void Exit(std::function<void(PublisherExitResult)> callback);
  static void ShowDefaultExitDialog(std::function<void(PublisherExitResult)> callback);
  static void ExitApp();  // recorded only: the desktop program is closed by its own window
  static void ValidateText(std::string text, std::function<void(const std::string&, TextValidationCode)> callback);

  static void SetLoginOnDoLogin(PublisherLoginInfo info);
  static void SetExitResult(PublisherExitResult result);
  static void SetTextValidation(TextValidationCode code);
  static const std::vector<std::string>& Calls();
  // The Java member names the SDK's enums carry across the bridge.
  static std::string_view JavaName(PublisherLoginState state);
  static std::string_view JavaName(PublisherExitResult result);
  static std::string_view JavaName(TextValidationCode code);
  static void Reset();
};

}  // namespace engine
