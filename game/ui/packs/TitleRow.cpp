/*
 * Fills a shop list's title row: SetData takes the row variant, ignores any kind but TitleRowData,
 * then sets ribbon and translated title.
 */
#include "game/ui/packs/TitleRow.h"

#include "game/ui/base/LocalizationHelper.h"

namespace pruxa {

void TitleRow::SetData(const ShopData& row) {
  const auto* title = std::get_if<TitleRowData>(&row);
  if (!title) return;
  // A row without its own sprite keeps the ribbon image already set.
  if (engine::Image* ribbon = RibbonImage.Get(); ribbon && title->RibbonSprite) ribbon->SetSprite(title->RibbonSprite.Get());
  if (engine::Text* text = TitleText.Get()) LocalizationHelper::SetTerm(*text, title->Title);
}

}  // namespace pruxa
