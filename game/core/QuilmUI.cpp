/*
 * Shows the loader, subscribes to the analytics client's events and starts the client; the open
 * event then loads the splash scene, while the other two handlers only log.
 */
#include "game/core/QuilmUI.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/Quilm.h"
#include "game/core/QuilmCore.h"

namespace pruxa {

void QuilmUI::Start() {
  engine::Application::SetTargetFrameRate(60);
  // Loader may refer to no object; the start then goes on without it.
  if (engine::GameObject* loader = Loader.Get()) loader->SetActive(true);
  // Never removed: the loader screen listens once, for the whole run.
  QuilmCore::onInitialized.Add(this, &QuilmUI::OnInitialized);
  QuilmCore::onOpen.Add(this, &QuilmUI::OnOpen);
  QuilmCore::onRemoteConfigLoaded.Add(this, &QuilmUI::OnRemoteConfigLoaded);
  // Comes after the subscriptions so that an event raised during this call still reaches the
  // handlers.
  Quilm::Init(false, true);
}

void QuilmUI::OnInitialized() { engine::Log::Info("[Quilm] loader: client initialised"); }

// The flag is only logged: the splash scene loads whether or not consent is required.
void QuilmUI::OnOpen(bool gdprRequired) {
  engine::Log::Info(std::string("[Quilm] loader: open result, consent required -> ") + (gdprRequired ? "True" : "False"));
  engine::SceneManager::LoadScene(kSplashSceneIndex);
}

void QuilmUI::OnRemoteConfigLoaded() { engine::Log::Info("[Quilm] loader: remote configuration loaded"); }

}  // namespace pruxa
