#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RecyclingList.h"
#include "game/economy/packs/ShopData.h"
#include "game/ui/packs/FeatureEnvironmentController.h"
#include "game/ui/packs/ShopRow.h"

namespace pruxa {

// The pack shop's rows on a recycling list, each drawn from the template of its kind; the top bar fades in over
// the first part of the scroll.
class ShopScroller : public engine::Component, public engine::IRecyclingListSource {
  ENGINE_TYPE(ShopScroller)
 public:
  // Past this normalized position the top bar is left as it is.
  static constexpr float kAlphaEnd = 0.36f;
  static constexpr float kAlphaPerScroll = 2.857143f;
  static constexpr float kDefaultCellSize = 100;

  engine::Ref<engine::RecyclingList> Scroller;
  engine::Ref<ShopRow> SkinPairRowTemplate;
  engine::Ref<ShopRow> FeaturedRowTemplate;
  engine::Ref<ShopRow> ModelRightRowTemplate;
  engine::Ref<ShopRow> ModelLeftRowTemplate;
  engine::Ref<ShopRow> TitleRowTemplate;
  engine::Ref<pruxa::FeatureEnvironmentController> FeatureEnvironmentController;

  void OnDestroy() override;
  void Initialize(const std::vector<ShopData>& rows);
  void Hide();
  void OnScroll(float normalizedPosition);

  int CellCount(engine::RecyclingList& list) override;
  float CellSize(engine::RecyclingList& list, int dataIndex) override;
  engine::CellView* GetCellView(engine::RecyclingList& list, int dataIndex, int cellIndex) override;

  const std::vector<ShopData>& Rows() const { return _dataShop; }

 private:
  void ResetEnhance();
  const ShopRow* TemplateOf(const ShopData& row, bool forView) const;

  std::vector<ShopData> _dataShop;
  engine::Subscription scrolled_;
};

}  // namespace pruxa
