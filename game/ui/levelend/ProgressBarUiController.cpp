/*
 * Places and shows the progress bar screen and passes slot data to its two rows.
 * PlayLevelEndEffect depends on the current slot stored by the last V2 build in
 * ProgressBarManager.
 */
#include "game/ui/levelend/ProgressBarUiController.h"

#include "game/ui/levelend/ProgressBarManager.h"

namespace pruxa {

void ProgressBarUiController::Show() { Show(false); }

void ProgressBarUiController::Show(bool isLevelEnd) {
  if (!ProgressBarManager::IsBarEnabled()) {
    Hide();
    return;
  }
  // Back at the start first: the level-end mark moves with the screen, so a second level-end show lands alike.
  if (_startPos)
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetAnchoredPosition(_startPos->AnchoredPosition());
  if (isLevelEnd && _levelEndPos) transform()->SetPosition(_levelEndPos->Position());
  UiController::Show();
}

void ProgressBarUiController::UpdateProgressBarData(const std::vector<ProgressBarSlotData>& data) {
  // Stops at the shorter list: with 5 slots and 3 entries, the last two slots keep what they
  // showed before.
  for (size_t i = 0; i < _slots.size() && i < data.size(); ++i)
    if (_slots[i]) _slots[i]->UpdateBar(data[i]);
}

void ProgressBarUiController::UpdateProgressBarV2Data(const std::vector<ProgressBarSlotData>& data) {
  for (size_t i = 0; i < _slotsV2.size() && i < data.size(); ++i)
    if (_slotsV2[i]) _slotsV2[i]->UpdateBar(data[i]);
}

void ProgressBarUiController::PlayLevelEndEffect() {
  if (_backGround) _backGround->SetActive(false);
  const int part = ProgressBarManager::CurrentPart;
  // CurrentPart is static and may stem from a row of another length, so it is checked against this
  // row before it is used as an index.
  if (part >= 0 && part < V2Count() && _slotsV2[static_cast<size_t>(part)]) _slotsV2[static_cast<size_t>(part)]->PlayEffect();
}

}  // namespace pruxa
