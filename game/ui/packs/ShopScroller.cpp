/*
 * Feeds the shop's rows to a recycling list and ties the scroll position to the top bar.
 * Initialize stores the rows and attaches this object as the source; the list then asks it for the
 * count, sizes and views, and each scroll reports to OnScroll. Hide detaches everything and
 * removes the showcase scenes, so Initialize is needed before the rows can be shown again.
 */
#include "game/ui/packs/ShopScroller.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/BundleOfferManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/TopBarUiController.h"

namespace pruxa {

namespace {
void SetTopBarAlpha(float alpha) {
  UiLocator::HideUi<TopBarUiController>([alpha](TopBarUiController& bar) { bar.SetBackgroundAlpha(alpha); });
}
}  // namespace

void ShopScroller::OnDestroy() {
  // The list may be going in the same teardown: detach only, rebuild nothing.
  if (engine::RecyclingList* list = Scroller.Get()) list->ClearSource();
}

void ShopScroller::Initialize(const std::vector<ShopData>& rows) {
  engine::RecyclingList* list = Scroller.Get();
  if (!list) return;
  // Without this a second Initialize would leave two handlers, and each scroll would be handled
  // twice.
  if (scrolled_) list->Scrolled.Remove(scrolled_);
  list->SetSource(this);
  _dataShop = rows;
  // Comes after the rows are stored, because the list draws on this source for its content.
  list->ReloadData(0);
  if (BundleOfferManager* offers = BundleOfferManager::Instance.Get()) offers->ResetBundleOfferCounter();
  scrolled_ = list->Scrolled.Add([this](engine::RecyclingList& l, engine::Vector2, float) { OnScroll(l.NormalizedScrollPosition()); });
}

void ShopScroller::Hide() {
  SetTopBarAlpha(0);
  if (auto* environments = FeatureEnvironmentController.Get()) environments->DestroyAllBundles();
  ResetEnhance();
}

void ShopScroller::ResetEnhance() {
  engine::RecyclingList* list = Scroller.Get();
  if (!list) return;
  // The handle is emptied as it is removed, so a later Initialize does not try to remove it again.
  if (scrolled_) list->Scrolled.Remove(std::exchange(scrolled_, {}));
  list->ClearSource();
  list->ReloadData(0);
}

void ShopScroller::OnScroll(float normalizedPosition) {
  // Position 0.175 gives an alpha of 0.5, and 0.35 gives about 1, just before the cut-off.
  if (normalizedPosition < kAlphaEnd) SetTopBarAlpha(normalizedPosition * kAlphaPerScroll);
}

int ShopScroller::CellCount(engine::RecyclingList&) { return static_cast<int>(_dataShop.size()); }

const ShopRow* ShopScroller::TemplateOf(const ShopData& row, bool forView) const {
  if (std::holds_alternative<PairRowData>(row)) return SkinPairRowTemplate.Get();
  if (std::holds_alternative<TitleRowData>(row)) return TitleRowTemplate.Get();
  // Reached only for single rows; a new kind of row needs its own branch above, or std::get
  // throws.
  const auto& single = std::get<SingleRowData>(row);
  if (single.IsFeatured) return FeaturedRowTemplate.Get();
  // Both sides share one height, the right one's.
  return forView && single.IsOnLeftSide ? ModelLeftRowTemplate.Get() : ModelRightRowTemplate.Get();
}

float ShopScroller::CellSize(engine::RecyclingList&, int dataIndex) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_dataShop.size())) return kDefaultCellSize;
  const ShopRow* templ = TemplateOf(_dataShop[static_cast<size_t>(dataIndex)], false);
  if (!templ) return kDefaultCellSize;
  return static_cast<const engine::RectTransform*>(templ->transform())->Size().y;
}

engine::CellView* ShopScroller::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_dataShop.size())) return nullptr;
  const ShopData& row = _dataShop[static_cast<size_t>(dataIndex)];
  const ShopRow* templ = TemplateOf(row, true);
  if (!templ) return nullptr;
  auto* view = static_cast<ShopRow*>(list.GetCellView(*templ));
  if (!view) return nullptr;
  // A featured view can be requested many times while scrolling; InitializeBundle ignores a pack
  // whose scene already stands.
  if (const auto* single = std::get_if<SingleRowData>(&row); single && single->IsFeatured)
    if (auto* environments = FeatureEnvironmentController.Get())
      environments->InitializeBundle(single->Pack.bundlePackId, single->Environment.Get());
  view->gameObject()->SetName(ShopDataName(row));
  view->SetData(row);
  return view;
}

}  // namespace pruxa
