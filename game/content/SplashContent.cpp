/*
 * Registers the three scenes of the start sequence and builds the objects of the first two in
 * code. StartGame fixes the order: current world, catalogue check, scene registration, then the
 * request for the loader. The scene builders run when their scene loads and act on the world that
 * is current at that moment. Each one lays out its canvas first and then hands the finished parts
 * to the component that uses them.
 */
#include "game/content/SplashContent.h"

#include "engine/assets/AddressLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameScene.h"
#include "game/content/ScreenParts.h"
#include "game/core/App.h"
#include "game/core/VurnGameManager.h"
#include "game/core/QuilmCore.h"
#include "game/core/QuilmUI.h"
#include "game/ui/menu/DevBuildUIController.h"
#include "game/ui/menu/SplashScreenController.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using namespace screen_parts;

// The two classes keep their own copies of these indices. If one is renumbered alone, the build
// stops here instead of the wrong scene opening.
static_assert(SceneIndex::kSplash == QuilmUI::kSplashSceneIndex);
static_assert(SceneIndex::kGame == SplashScreenController::kGameSceneIndex);

void StartGame(engine::World& world) {
  // Must come first, because the calls below take no world and the game scene's builder asks for
  // the current one.
  world.MakeCurrent();
  engine::AddressLoader::CheckCatalogue();
  engine::SceneManager::Register(SceneIndex::kLoader, "Loader", BuildLoaderScene);
  engine::SceneManager::Register(SceneIndex::kSplash, "Splash", BuildSplashScene);
  // The world is fetched when the scene loads, not captured here, so no reference to the parameter
  // outlives this call. The game world is built before App is added to it.
  engine::SceneManager::Register(SceneIndex::kGame, "Game", [] {
    BuildGameWorld(*engine::World::Current());
    GameObject::Create("App")->AddComponent<App>();
  });
  engine::SceneManager::LoadScene(SceneIndex::kLoader);
}

void BuildLoaderScene() {
  GameObject::Create("Quilm")->AddComponent<QuilmCore>();
  GameObject* root = GameObject::CreateUi("Loader");
  auto* canvas = root->AddComponent<engine::Canvas>();
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);
  canvas->Fit();
  GameObject* loader = Node("LoaderScreen", root->transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  Fill(*loader, kPanel);
  // Starts hidden; QuilmUI receives the pointer so that it can still reach the inactive object.
  loader->SetActive(false);
  root->AddComponent<QuilmUI>()->Loader = loader;
}

void BuildSplashScene() {
  GameObject* root = GameObject::CreateUi("Splash");
  auto* canvas = root->AddComponent<engine::Canvas>();
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);
  canvas->Fit();
  Fill(*Node("Background", root->transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920}), kPanel);

  // Without artwork the title shows as its lettering on a pink plate.
  GameObject* title = Node("GameName", root->transform(), {0.5f, 0.5f}, {0, 300}, {760, 260});
  // The image is kept because the splash controller takes it as its GameName.
  auto* titleImage = Fill(*title, kPink);
  TextNode("Lettering", title->transform(), {0, 0}, {760, 260}, 150, Color::White())->SetText("PRUXA");

  GameObject* logo = Node("DSLogo", root->transform(), {0.5f, 0.5f}, {0, -100}, {300, 300});
  Fill(*logo, kGreen);
  logo->SetActive(false);  // shown only once the splash knows a campaign runs

  GameObject* bar = Node("ProgressBar", root->transform(), {0.5f, 0.5f}, {0, -600}, {700, 50});
  Fill(*bar, kTile);
  GameObject* fill = Node("Fill", bar->transform(), {0, 0}, {0, 0}, {0, 0});
  auto* fillRect = static_cast<engine::RectTransform*>(fill->transform());
  // Pinned to the bar's left edge over its full height, with no width of its own, so the bar looks
  // empty at value 0.
  fillRect->SetAnchors({0, 0}, {0, 1});
  fillRect->SetPivot({0, 0.5f});
  Fill(*fill, kPink);
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->SetRange(0, 1);
  slider->SetFillRect(fillRect);
  // The slider only displays progress, so the player must not be able to drag it.
  slider->SetInteractable(false);
  // Sets the starting value without firing a change event.
  slider->SetValueWithoutNotify(0);

  GameObject::Create("DevBuildUI", root->transform())->AddComponent<DevBuildUIController>();

  auto* splash = root->AddComponent<SplashScreenController>();
  splash->GameName = titleImage;
  splash->ProgressBar = slider;
  splash->DSLogo = logo;
}

}  // namespace pruxa
