/*
 * Shows as many page dots as the grid has pages and lights the one for the current page.
 * SetPageSize comes first, because SlideTogglePage darkens dots only up to the stored size.
 */
#include "game/shop/screen/ShopSlideManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace pruxa {

namespace {
engine::GameObject* Lit(engine::GameObject* dot) {
  return dot && dot->transform()->ChildCount() > 0 ? dot->transform()->GetChild(0)->gameObject() : nullptr;
}
}  // namespace

void ShopSlideManager::SetPageSize(int pageSize) {
  _pageSize = pageSize;
  for (int i = 0; i < static_cast<int>(SlideToggleList.size()); ++i)
    if (engine::GameObject* dot = SlideToggleList[static_cast<size_t>(i)].Get()) dot->SetActive(i < pageSize);
}


void ShopSlideManager::SlideTogglePage(int page) {
  const int count = static_cast<int>(SlideToggleList.size());
  // Page numbers start at 0. An invalid page changes no dot, but too many pages is only logged:
  // with 5 pages, 3 dots and page 1, all three go dark and the second is lit.
  if (_pageSize > count || page < 0 || page >= count) {
    engine::Log::Error("Slide Toggle Index Failed");
    if (page < 0 || page >= count) return;
  }
  for (int i = 0; i < _pageSize && i < count; ++i)
    if (engine::GameObject* lit = Lit(SlideToggleList[static_cast<size_t>(i)].Get())) lit->SetActive(false);
  if (engine::GameObject* lit = Lit(SlideToggleList[static_cast<size_t>(page)].Get())) lit->SetActive(true);
}

}  // namespace pruxa
