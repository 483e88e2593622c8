#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// The page dots under the shop's grid: one dot per page, child 0 of a dot lit on the page on screen.
class ShopSlideManager : public engine::Component {
  ENGINE_TYPE(ShopSlideManager)
 public:
  std::vector<engine::Ref<engine::GameObject>> SlideToggleList;

  void SetPageSize(int pageSize);
  void SlideTogglePage(int page);
  int PageSize() const { return _pageSize; }

 private:
  int _pageSize = 0;
};

}  // namespace pruxa
