/*
 * Feeds the sorted language names to a recycling list and holds the player's pick until the page
 * closes. Initialize must run first, since it fills the names the list callbacks read. A tap
 * passes from the row to SetLanguage, which only remembers the name and raises LanguagePicked;
 * CloseLanguagePage then empties the list and switches the language if the pick differs from the
 * current one.
 */
#include "game/ui/menu/LanguagePageController.h"

#include <algorithm>

#include "engine/core/Statics.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/TranslationManager.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

namespace {
// Hooks the static pick into the engine's reset of statics, so it does not carry over past one.
engine::StaticReset g_reset([] { LanguagePageController::ResetStatics(); });
}

void LanguagePageController::Initialize() {
  _languages = engine::Localization::LanguageNames(true);
  std::sort(_languages.begin(), _languages.end(),
            [](const std::string& a, const std::string& b) { return engine::Culture::Compare(a, b) < 0; });
  // The tick marks what the texts are in (the regional start shows Chinese before any choice).
  _activeLanguage = TranslationManager::ShownLanguage();
  auto it = std::find(_languages.begin(), _languages.end(), _activeLanguage);
  // A language that is not in the list leaves the index as it was, 0 on the first opening.
  if (it != _languages.end()) _activeIndex = static_cast<int>(it - _languages.begin());
  engine::RecyclingList* list = Scroller.Get();
  if (!list) return;
  list->SetSource(this);
  engine::Ref<engine::RecyclingList> ref = list;
  int index = _activeIndex;
  // A delay of 0 still waits one frame, so the jump comes after the ReloadData call below.
  StartRoutine(CallWithDelay([ref, index] {
    if (engine::RecyclingList* l = ref.Get()) l->JumpToDataIndex(index);
  }, 0));
  list->ReloadData();
}

void LanguagePageController::SetLanguage(const std::string& language) {
  _chosenLanguage = language;
  // Enabled rows clear their ticks on this event; the tapped row sets its own again once this
  // returns.
  LanguagePicked.Raise();
}

void LanguagePageController::CloseLanguagePage() {
  ResetScrollView();
  // Compared with what the texts show, so a start-up switch away from the stored choice can be undone; the
  // choice is stored unless the preference already holds it, so the next launch opens in it.
  if (_chosenLanguage && *_chosenLanguage != engine::Localization::CurrentLanguage()) {
    // With English stored but the texts in Chinese, picking English lands here: the texts switch
    // and the preference is not written again.
    if (*_chosenLanguage == TranslationManager::StoredLanguage())
      engine::Localization::SetCurrentLanguage(*_chosenLanguage, engine::Localization::LanguageCode(*_chosenLanguage));
    else
      TranslationManager::SetLanguage(*_chosenLanguage);
  }
  UiLocator::HideUi<TopBarUiController>([](TopBarUiController& bar) { bar.StartUpdateLevelTextSize(0.2f); });
}

engine::Routine LanguagePageController::CallWithDelay(std::function<void()> action, float delay) {
  if (delay <= 0)
    co_await engine::Wait::Frame();
  else
    co_await engine::Wait::Seconds(delay);
  if (action) action();
}

void LanguagePageController::ResetScrollView() {
  if (engine::RecyclingList* list = Scroller.Get()) {
    // The source goes first, so the reload no longer asks this object for rows.
    list->ClearSource();
    list->ReloadData();
  }
}

int LanguagePageController::CellCount(engine::RecyclingList&) { return static_cast<int>(_languages.size()); }

float LanguagePageController::CellSize(engine::RecyclingList&, int) {
  LanguagePageItem* row = CellViewTemplate.Get();
  // Rows take the template's height, so its transform must be a RectTransform; without a template
  // the height is 100.
  return row ? static_cast<engine::RectTransform*>(row->transform())->SizeDelta().y : 100;
}

engine::CellView* LanguagePageController::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
  LanguagePageItem* row = CellViewTemplate.Get();
  if (!row) return nullptr;
  // The cast relies on the list returning a view made from the row template. dataIndex must be
  // below CellCount, as the name lookup is unchecked.
  auto* view = static_cast<LanguagePageItem*>(list.GetCellView(*row));
  view->Initialize(_languages[dataIndex], _activeLanguage, [this](const std::string& l) { SetLanguage(l); });
  return view;
}

}  // namespace pruxa
