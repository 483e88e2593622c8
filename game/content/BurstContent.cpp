#include "game/content/BurstContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ScreenParts.h"
#include "game/ui/popups/ResourceAnimationController.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using namespace screen_parts;

namespace {

// The icons match the top bar's counters, so an item reads as the counter's own icon flying in.
const Color kGem{0.35f, 0.85f, 0.95f, 1.0f};
const Color kTicket{0.98f, 0.78f, 0.25f, 1.0f};
const Color kCrown{1.0f, 0.62f, 0.15f, 1.0f};

engine::GameObject* Icon(const char* name, engine::Transform* parent, Color color) {
  GameObject* go = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {64, 64});
  Fill(*go, color);
  go->SetActive(false);  // a template: the burst copies it
  return go;
}

engine::Transform* IconOf(TopBarResourceItem* item) {
  return item && item->Resource ? static_cast<engine::Transform*>(item->Resource.Get()) : nullptr;
}

}  // namespace

ResourceAnimationController* BuildResourceBurst(UiLocator& locator, TopBarUiController& bar) {
  GameObject* root = GameObject::CreateUi("ResourceBurst", locator.transform());
  auto* rect = static_cast<engine::RectTransform*>(root->transform());
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(40);  // over every screen and the top bar
  root->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
  auto* burst = root->AddComponent<ResourceAnimationController>();
  burst->Base = Node("Base", root->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10})->transform();
  burst->GemTransform = Icon("GemIcon", root->transform(), kGem);
  burst->TicketTransform = Icon("TicketIcon", root->transform(), kTicket);
  burst->CrownTransform = Icon("CrownIcon", root->transform(), kCrown);
  burst->GemTarget = IconOf(bar.TotalGemResource.Get());
  burst->TicketTarget = IconOf(bar.TotalTicketResource.Get());
  burst->CrownTarget = bar.LevelTextRect ? static_cast<engine::Transform*>(bar.LevelTextRect.Get()) : nullptr;
  return burst;
}

}  // namespace pruxa
