/*
 * Forwards the exit flow to the platform's publisher account. Game callbacks are wrapped in a Java
 * proxy on the way out, and results come back as Java names that are parsed into the enum.
 */
#include "game/services/ads/App.h"

#include "engine/platform/PublisherAccount.h"
#include "game/services/ads/SdkProxies.h"

namespace pruxa::tarvik {

void App::Exit(std::shared_ptr<IExitCallback> callback) {
  // The wrapper's local pointer ends with this statement, so only the object from ToJava can keep
  // it alive.
  engine::PublisherAccount::Exit(std::make_shared<JavaExitCallback>(std::move(callback))->ToJava());
}

void App::QuitApp() { engine::PublisherAccount::ExitApp(); }

void App::ShowDefaultExitDialog(std::shared_ptr<IExitCallback> callback) {
  engine::PublisherAccount::ShowDefaultExitDialog(std::make_shared<JavaExitCallback>(std::move(callback))->ToJava());
}

App::ExitResult App::ExitResultFromJavaObj(std::string_view name) {
  return engine::EnumParse<ExitResult>(name).value_or(ExitResult::EXITING);
}

}  // namespace pruxa::tarvik
