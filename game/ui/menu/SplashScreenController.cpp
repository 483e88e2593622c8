/*
 * Dresses the splash scene and loads the game scene behind it. Start settles the campaign logo
 * first, then starts a routine that sets the title and checks the load once per frame, feeding its
 * progress to the slider until the load is done.
 */
#include "game/ui/menu/SplashScreenController.h"

#include "engine/core/SceneManager.h"
#include "game/core/GameConstants.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/economy/DSManager.h"

namespace pruxa {

void SplashScreenController::Start() {
  HandleDirectSalesLogo();
  StartRoutine(Initialize());
}

void SplashScreenController::HandleDirectSalesLogo() {
  const bool show = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::SPLASH_DS_ENABLED, true, true) &&
                    DSManager::GetInstance().IsActive();
  if (engine::GameObject* logo = DSLogo.Get()) logo->SetActive(show);
  // Tied to the decision, not to the logo object: the event goes out even if DSLogo is unset.
  if (show) DSManager::GetInstance().SendDsEvent("SplashScreen", "");
}

engine::Routine SplashScreenController::Initialize() {
  if (engine::Image* title = GameName.Get()) {
    title->SetSprite(GameConstants::IsChineseBuild ? ChinaName : OriginalName);
    title->SetNativeSize();
  }
  auto load = engine::SceneManager::LoadSceneAsync(kGameSceneIndex);
  // A load that could not be started is null, which ends the routine at once.
  while (load) {
    // Resolved again each frame instead of keeping a raw pointer across the wait.
    engine::Slider* bar = ProgressBar.Get();
    if (load->IsDone()) {
      if (bar) bar->SetValue(1);
      co_return;
    }
    if (bar && load->Progress() > kShownProgress) bar->SetValue(load->Progress());
    co_await engine::Wait::Frame();
  }
}

}  // namespace pruxa
