/*
 * Wraps the platform's login and caches the login info. A changed flag decides whether
 * GetLoginInfo asks the platform again or returns the kept copy. Platform data is converted to the
 * game's own types before it is stored.
 */
#include "game/services/ads/Login.h"

#include "engine/core/Statics.h"
#include "game/services/ads/SdkProxies.h"

namespace pruxa::tarvik {

Login::LoginInfo Login::loginInfo;
// Starts true so that the first GetLoginInfo call fetches the info.
bool Login::loginInfoChanged = true;

namespace {
engine::StaticReset reset([] {
  // Restores both statics together: an empty record with a cleared flag would be returned as if it
  // were current.
  Login::loginInfo = Login::LoginInfo();
  Login::loginInfoChanged = true;
});
}  // namespace

void Login::RegisterLoginStateListener(std::shared_ptr<ILoginStateListener> listener) {
  engine::PublisherAccount::RegisterLoginStateListener(
      std::make_shared<JavaLoginStateListener>(std::move(listener))->ToJava());
}

Login::LoginInfo Login::GetLoginInfo() {
  if (!loginInfoChanged) return loginInfo;
  loginInfo = LoginInfoFromJavaObj(engine::PublisherAccount::GetLoginInfo());
  // Cleared only after the new info is stored; later calls return the copy until the flag is set
  // again.
  loginInfoChanged = false;
  return loginInfo;
}

void Login::DoLogin() { engine::PublisherAccount::DoLogin(); }

Login::LoginInfo Login::LoginInfoFromJavaObj(const engine::PublisherLoginInfo& info) {
  LoginInfo out;
  out.PlayerID = info.playerId;
  out.Verification = Security::VerificationFromJavaObj(info);
  // The state crosses as its Java name, so the fallback for unknown names applies here too.
  out.LoginState = LoginStateFromJavaObj(engine::PublisherAccount::JavaName(info.state));
  return out;
}

Login::LoginState Login::LoginStateFromJavaObj(std::string_view name) {
  return engine::EnumParse<LoginState>(name).value_or(LoginState::LOGGED_OUT);
}

}  // namespace pruxa::tarvik
