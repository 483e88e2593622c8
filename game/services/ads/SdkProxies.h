#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/PublisherAccount.h"
#include "game/services/Features.h"
#include "game/services/ads/App.h"
#include "game/services/ads/Login.h"

namespace pruxa::tarvik {

// The objects the SDK calls back for login, exit and text validation: each implements one SDK interface (Java
// method names), converts the SDK's enum by its name and forwards to the game-side callback it holds. `ToJava`
// is what is handed to the SDK; it keeps the proxy alive for as long as the SDK holds it.

class JavaLoginStateListener : public std::enable_shared_from_this<JavaLoginStateListener> {
 public:
  explicit JavaLoginStateListener(std::shared_ptr<Login::ILoginStateListener> callback)
      : callback_(std::move(callback)) {}
  void onLoginStateChanged(std::string_view name);
  std::function<void(engine::PublisherLoginState)> ToJava();

 private:
  std::shared_ptr<Login::ILoginStateListener> callback_;
};

class JavaExitCallback : public std::enable_shared_from_this<JavaExitCallback> {
 public:
  explicit JavaExitCallback(std::shared_ptr<App::IExitCallback> callback) : callback_(std::move(callback)) {}
  void onExitResult(std::string_view name);
  std::function<void(engine::PublisherExitResult)> ToJava();

 private:
  std::shared_ptr<App::IExitCallback> callback_;
};

class JavaTextValidationCallback : public std::enable_shared_from_this<JavaTextValidationCallback> {
 public:
  explicit JavaTextValidationCallback(std::shared_ptr<Features::TextValidation::ITextValidationCallback> callback)
      : callback_(std::move(callback)) {}
  void onTextValidation(const std::string& text, std::string_view codeName);
  std::function<void(const std::string&, engine::TextValidationCode)> ToJava();

 private:
  std::shared_ptr<Features::TextValidation::ITextValidationCallback> callback_;
};

}  // namespace pruxa::tarvik
