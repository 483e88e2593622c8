#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/platform/PublisherAccount.h"
#include "game/services/ads/Security.h"

// The SDK's own classes live in their namespace: the game already has an App of its own.
namespace pruxa::tarvik {

// The SDK's login: the state listener, the login call and the login info, read again after each state report.
class Login {
 public:
  ENGINE_ENUM_IN_CLASS(LoginState, int, LOGGED_IN = 0, LOGGED_IN_AS_GUEST = 1, LOGGED_OUT = 2)

  class ILoginStateListener {
   public:
    virtual ~ILoginStateListener() = default;
    virtual void OnLoginStateChanged(LoginState loginState) = 0;
  };

  struct LoginInfo {
    std::string PlayerID;
    Security::Verification Verification;
    Login::LoginState LoginState = Login::LoginState::LOGGED_OUT;
  };

  static void RegisterLoginStateListener(std::shared_ptr<ILoginStateListener> listener);
  // Asks the SDK only after a state report (and the first time); the info kept otherwise.
  static LoginInfo GetLoginInfo();
  static void DoLogin();

  static LoginInfo LoginInfoFromJavaObj(const engine::PublisherLoginInfo& info);
  // By the Java member name; a name the game does not know is LOGGED_OUT.
  static LoginState LoginStateFromJavaObj(std::string_view name);

  static LoginInfo loginInfo;
  static bool loginInfoChanged;
};

}  // namespace pruxa::tarvik
