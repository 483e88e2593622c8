/*
 * Feeds the recycling list its pages and keeps the reward label and action button in step with the
 * active one. Initialize replaces pages_, reloads the list and jumps to the start page; later
 * scrolling moves _activeIndex, and SetRewardButtonData redraws the shared widgets from it. The
 * list's callbacks answer from pages_, so it has to be filled before the reload.
 */
#include "game/modes/challenge/ChallengeScroller.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/modes/ChallengeManager.h"
#include "game/services/Audio.h"

namespace pruxa {

void ChallengeScroller::Start() { Hook(); }

void ChallengeScroller::OnDestroy() {
  // The list holds this component as its source and must let go of it before it is destroyed.
  if (engine::RecyclingList* list = Scroller.Get()) list->ClearSource();
}

// Called from Start and Initialize, whichever comes first; the flag keeps the scroll handler from
// being added twice. Without a list the flag stays false, so a later call can still hook.
void ChallengeScroller::Hook() {
  engine::RecyclingList* list = Scroller.Get();
  if (hooked_ || !list) return;
  hooked_ = true;
  list->SetSource(this);
  list->Scrolled.Add(this, &ChallengeScroller::OnScrolled);
}

void ChallengeScroller::Initialize(const std::vector<std::shared_ptr<CustomEventProgress>>& configList,
                                   int startIndex) {
  Hook();
  pages_.clear();
  for (const auto& record : configList) pages_.push_back({record});
  // With no records no page can be active: the list stays empty and the button hidden.
  _activeIndex = pages_.empty() ? -1 : std::clamp(startIndex, 0, static_cast<int>(pages_.size()) - 1);
  engine::RecyclingList* list = Scroller.Get();
  if (list) {
    list->ReloadData();
    if (_activeIndex >= 0) list->JumpToDataIndex(_activeIndex, 0.5f, 0.5f);  // the active page in the middle
  }
  SetRewardButtonData();
  const engine::Ref<ChallengeScroller> self = this;
  // Page scales depend on screen positions, so they are worked out once more shortly after the
  // jump. The screen may be gone by then, hence the test of `self`.
  engine::Tweens::DelayedCall(0.05f, [self] {
    if (self && self->Scroller) self->Scroller->RefreshActiveCellViews();
  }).SetTarget(*this);
}

void ChallengeScroller::OnScrolled(engine::RecyclingList& list, engine::Vector2, float) {
  list.RefreshActiveCellViews();
  const int n = static_cast<int>(pages_.size());
  if (n == 0) return;
  const float p = list.NormalizedScrollPosition();
  // The scroll range is cut into n equal bands: with 4 pages, 0.6 gives 2.4 and so page 2; 1.0
  // gives 4, which the clamp brings back to 3.
  const int page = std::clamp(static_cast<int>(p * static_cast<float>(n)), 0, n - 1);
  // Scrolling within one page must not replay the sound or reset the button.
  if (page == _activeIndex) return;
  _activeIndex = page;
  SetRewardButtonData();
}

// Without an active page the reward is hidden, and the empty page data makes the action button
// hide itself. A completed challenge shows no reward either.
void ChallengeScroller::SetRewardButtonData() {
  Audio::Play(AudioType::Button);
  const CustomEventProgress* record = _activeIndex >= 0 ? pages_[static_cast<size_t>(_activeIndex)].ChallengeConfig.get() : nullptr;
  const bool showReward = record && record->State != CustomEventState::Completed;
  const auto* challenge = dynamic_cast<const ChallengeProgress*>(record);
  if (showReward && RewardText)
    RewardText->SetText(engine::Format("{0}{1}", "<sprite=\"Gem\" index=0>", challenge ? challenge->Reward : 0));
  if (RewardGroup) RewardGroup->SetActive(showReward);
  const int level = GameManager::Instance ? GameManager::Instance->GetLevel() + 1 : 1;
  if (ActionButton)
    ActionButton->SetData(_activeIndex >= 0 ? pages_[static_cast<size_t>(_activeIndex)] : ChallengePageData{}, level);
}

int ChallengeScroller::CellCount(engine::RecyclingList&) { return static_cast<int>(pages_.size()); }

float ChallengeScroller::CellSize(engine::RecyclingList&, int) { return kCellSize; }

engine::CellView* ChallengeScroller::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
  ChallengePage* templ = ChallengePageTemplate.Get();
  if (!templ) return nullptr;
  // The cast holds because the view is made from a ChallengePage template.
  auto* page = static_cast<ChallengePage*>(list.GetCellView(*templ));
  page->gameObject()->SetName("ChallengePage " + std::to_string(dataIndex));
  page->SetData(pages_[static_cast<size_t>(dataIndex)]);
  return page;
}

}  // namespace pruxa
