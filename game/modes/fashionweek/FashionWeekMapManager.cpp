/*
 * Runs the league's city map: opening it swaps the surrounding UI, the fog and the level input for
 * the map's camera, cities and scrolling, and closing it puts them back. Awake makes the map scene
 * and finds its parts, and each ShowMap then refills the slots from the list it is given. The open
 * flag ties both ends together, guarding the saved fog and the delayed exit button, which is wired
 * to HideMap one second after opening.
 */
#include "game/modes/fashionweek/FashionWeekMapManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "game/core/LevelStarter.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/services/Audio.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/league/FashionLeagueUiController.h"

namespace pruxa {

void FashionWeekMapManager::Awake() {
  // The earlier instance stays. The newcomer destroys its own object and leaves before the base
  // Awake and before a second map scene could be made.
  if (Instance && Instance.Get() != this) {
    engine::Log::Warning(std::string(TypeName()) + " is already in the scene and previous one has destroyed.");
    engine::Destroy(*gameObject());
    return;
  }
  Instance = this;
  UiController::Awake();
  if (!FashionWeekScroll && MapTemplate) {
    engine::GameObject* map = engine::Instantiate(*MapTemplate, MapPosition, engine::Quaternion::Identity());
    map->SetName("FashionLeagueMap");
    map_ = map;
    TakeMapParts(*map);
  }
  if (FashionWeekCamera) FashionWeekCamera->gameObject()->SetActive(false);
  if (Environment) Environment->SetActive(false);
  if (ExitButtonBackground) ExitButtonBackground->SetActive(false);
}

void FashionWeekMapManager::OnDestroy() {
  // A destroyed duplicate must not clear the Instance that belongs to the surviving screen.
  if (Instance.Get() != this) return;
  Instance = nullptr;
  if (engine::GameObject* map = map_.Get()) engine::Destroy(*map);
}

void FashionWeekMapManager::TakeMapParts(engine::GameObject& map) {
  FashionWeekScroll = map.GetComponent<pruxa::FashionWeekScroll>();
  FashionLeagueMapItems.clear();
  // The slots keep the order this search returns them in, and that order matters: ShowMap gives
  // league i to slot i.
  for (FashionLeagueMapItem* item : map.GetComponentsInChildren<FashionLeagueMapItem>(true))
    FashionLeagueMapItems.emplace_back(item);
  FashionWeekCamera = map.GetComponentInChildren<engine::Camera>(true);
  if (engine::Transform* scenery = map.transform()->Find("Environment")) Environment = scenery->gameObject();
}

void FashionWeekMapManager::Show() {
  FashionLeagueManager* league = FashionLeagueManager::Instance.Get();
  FashionLeagueDataStore* store = league ? league->Store() : nullptr;
  static const std::vector<FashionLeagueData> none;
  // Without a manager or a store the map still opens, on an empty list: no slot is filled and the
  // exit button still arrives.
  ShowMap(store ? store->GetList() : none, league ? league->GetFashionLeagueIndex() : 0);
}

void FashionWeekMapManager::ShowMap(const std::vector<FashionLeagueData>& customEventProgressesList, int activeItemIndex) {
  static const std::function<void(TopBarUiController&)> hideBar = [](TopBarUiController& bar) { bar.Hide(); };
  UiLocator::HideUi<TopBarUiController>(hideBar);
  if (Environment) Environment->SetActive(true);
  // The runway's haze is for the runway: the map's camera looks down from far above its cities.
  if (!open_) fogBefore_ = engine::RenderSettings::Fog();
  // The fog state is saved only when the map was closed. Saving it again on a repeated ShowMap
  // would store the false set here, and closing would then leave the fog off.
  engine::RenderSettings::SetFog(false);
  if (IntroManager* menu = IntroManager::Instance.Get()) menu->Hide(false);
  LevelStarter::SetCheckInput(false);  // taps on the map must not start the waiting level
  open_ = true;

  engine::Camera* camera = FashionWeekCamera.Get();
  // The shorter side decides: 12 leagues on 8 slots fill the first 8, while 5 leagues on 8 slots
  // leave the last 3 uninitialized by this call.
  const size_t count = std::min(customEventProgressesList.size(), FashionLeagueMapItems.size());
  for (size_t i = 0; i < count; ++i) {
    FashionLeagueMapItem* item = FashionLeagueMapItems[i].Get();
    if (!item) continue;
    // The callback looks the slot and the camera up through these references when it runs, so it
    // does nothing for a slot that is gone by then.
    engine::Ref<FashionLeagueMapItem> slot(item);
    engine::Ref<engine::Camera> eye(camera);
    item->Initialize(customEventProgressesList[i], activeItemIndex, [slot, eye] {
      if (FashionLeagueMapItem* s = slot.Get()) s->SetCamera(eye.Get());
    }, static_cast<int>(i));
  }

  if (camera) camera->gameObject()->SetActive(true);
  if (pruxa::FashionWeekScroll* scroll = FashionWeekScroll.Get())
    scroll->StartScroll(static_cast<int>(customEventProgressesList.size()), 0);
  // Reopening within the second would otherwise leave two timers running.
  exitDelay_.Kill();
  engine::Ref<FashionWeekMapManager> self(this);
  exitDelay_ = engine::Tweens::DelayedCall(1, [self] {
    if (FashionWeekMapManager* map = self.Get(); map && map->open_) map->ActivateExitButton();
  });
  UiController::Show();
}

void FashionWeekMapManager::HideMap() {
  Audio::Play(AudioType::Button);
  exitDelay_.Kill();
  if (pruxa::FashionWeekScroll* scroll = FashionWeekScroll.Get()) scroll->IsStarted = false;
  if (FashionWeekCamera) FashionWeekCamera->gameObject()->SetActive(false);
  for (auto& ref : FashionLeagueMapItems) {
    if (FashionLeagueMapItem* item = ref.Get()) {
      item->CloseCity();
      item->SetCamera(nullptr);
    }
  }
  LevelStarter::SetCheckInput(true);
  if (Environment) Environment->SetActive(false);
  // On a map that was not open, fogBefore_ does not hold the current scene's fog, so writing it
  // back would change the scene.
  if (open_) engine::RenderSettings::SetFog(fogBefore_);
  open_ = false;
  DeactivateExitButton();
  static const std::function<void(TopBarUiController&)> showBar = [](TopBarUiController& bar) { bar.Show(); };
  // The lambda decides what happens to the bar: the same HideUi call that hid it on opening brings
  // it back here through bar.Show().
  UiLocator::HideUi<TopBarUiController>(showBar);
  static const std::function<void(FashionLeagueUiController&)> showLeague = [](FashionLeagueUiController& screen) {
    screen.Show();
  };
  UiLocator::HideUi<FashionLeagueUiController>(showLeague);
  if (IntroManager* menu = IntroManager::Instance.Get()) menu->Show(true);
  UiController::Hide();
}

void FashionWeekMapManager::ActivateExitButton() {
  if (ExitButtonBackground) ExitButtonBackground->SetActive(true);
  if (engine::Button* exit = ExitButton.Get()) {
    // Clearing both the subscription and the button's listeners leaves exactly one HideMap call
    // per click, however often this runs. Listeners added elsewhere to this button are dropped
    // too.
    exitSubscription_.Clear();
    exit->onClick.Clear();
    exitSubscription_.Add(exit->onClick, this, &FashionWeekMapManager::HideMap);
  }
}

void FashionWeekMapManager::DeactivateExitButton() {
  if (ExitButtonBackground) ExitButtonBackground->SetActive(false);
  exitSubscription_.Clear();
  if (engine::Button* exit = ExitButton.Get()) exit->onClick.Clear();
}

}  // namespace pruxa
