#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/core/CustomEventProgress.h"
#include "game/modes/challenge/ChallengeActionButton.h"
#include "game/modes/challenge/ChallengePage.h"

namespace pruxa {

// The challenge list's pages on a horizontal recycling list, 760 px each; the page under the scroll position
// is the active one and sets the reward label and the action button.
class ChallengeScroller : public engine::Component, public engine::IRecyclingListSource {
  ENGINE_TYPE(ChallengeScroller)
 public:
  static constexpr float kCellSize = 760;

  engine::Ref<engine::RecyclingList> Scroller;
  engine::Ref<ChallengePage> ChallengePageTemplate;
  engine::Ref<engine::Text> RewardText;
  engine::Ref<engine::GameObject> RewardGroup;
  engine::Ref<ChallengeActionButton> ActionButton;

  void Start() override;
  void OnDestroy() override;
  void Initialize(const std::vector<std::shared_ptr<CustomEventProgress>>& configList, int startIndex);
  void SetRewardButtonData();

  int CellCount(engine::RecyclingList& list) override;
  float CellSize(engine::RecyclingList& list, int dataIndex) override;
  engine::CellView* GetCellView(engine::RecyclingList& list, int dataIndex, int cellIndex) override;

  // The active page; -1 without pages.
  int ActiveIndex() const { return _activeIndex; }
  int PageCount() const { return static_cast<int>(pages_.size()); }

 private:
  void Hook();
  void OnScrolled(engine::RecyclingList& list, engine::Vector2 value, float position);

  std::vector<ChallengePageData> pages_;
  int _activeIndex = -1;
  bool hooked_ = false;
};

}  // namespace pruxa
