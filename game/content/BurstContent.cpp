/*
 * Builds the overlay that flying currency icons are drawn on, under the locator's transform, and
 * wires up its controller. The icon templates are made here, while the targets belong to the top
 * bar that is passed in. They are read once during the build, so the bar's counters and level box
 * must be set before it runs.
 */
#include "game/content/BurstContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ScreenParts.h"
#include "game/content/SpriteContent.h"
#include "game/ui/popups/ResourceAnimationController.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using namespace screen_parts;

namespace {

// The icons are the top bar's counters' own, so an item reads as the counter's icon flying in.
engine::GameObject* Icon(const char* name, engine::Transform* parent, const char* sprite) {
  GameObject* go = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {64, 64});
  Picture(*go, sprite);
  go->SetActive(false);  // a template: the burst copies it
  return go;
}

// Gives null when the bar lacks the counter or the counter lacks its icon, so a partly filled bar
// leaves that target empty and the build goes on.
engine::Transform* IconOf(TopBarResourceItem* item) {
  return item && item->Resource ? static_cast<engine::Transform*>(item->Resource.Get()) : nullptr;
}

}  // namespace

ResourceAnimationController* BuildResourceBurst(UiLocator& locator, TopBarUiController& bar) {
  GameObject* root = GameObject::CreateUi("ResourceBurst", locator.transform());
  auto* rect = static_cast<engine::RectTransform*>(root->transform());
  // Corner anchors with a zero size delta make the root as large as its parent at any resolution.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(40);  // over every screen and the top bar
  root->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
  auto* burst = root->AddComponent<ResourceAnimationController>();
  burst->Base = Node("Base", root->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10})->transform();
  burst->GemTransform = Icon("GemIcon", root->transform(), SpritePaths::kGem);
  burst->TicketTransform = Icon("TicketIcon", root->transform(), SpritePaths::kTicket);
  burst->CrownTransform = Icon("CrownIcon", root->transform(), SpritePaths::kCrown);
  burst->GemTarget = IconOf(bar.TotalGemResource.Get());
  burst->TicketTarget = IconOf(bar.TotalTicketResource.Get());
  // The level box is a plain rect and not a counter item, so it has its own null check.
  burst->CrownTarget = bar.LevelTextRect ? static_cast<engine::Transform*>(bar.LevelTextRect.Get()) : nullptr;
  return burst;
}

}  // namespace pruxa
