/*
 * Declares the list's data source, which supplies row count, height and views on request, and
 * keeps the pick apart from the active language until closing.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RecyclingList.h"
#include "game/ui/menu/LanguagePageItem.h"

namespace pruxa {

// The language list: a tap marks a row; the choice is applied when the page closes.
class LanguagePageController : public engine::Component, public engine::IRecyclingListSource {
  ENGINE_TYPE(LanguagePageController)
 public:
  // Static, so rows can subscribe without a reference to the controller; it carries no language,
  // only the signal that a pick was made.
  static inline engine::StaticEvent<> LanguagePicked;

  engine::Ref<engine::RecyclingList> Scroller;
  engine::Ref<LanguagePageItem> CellViewTemplate;

  void Initialize();
  void CloseLanguagePage();
  void SetLanguage(const std::string& language);
  // Zero or less waits one frame. The action is taken by value so that it lives in the coroutine
  // until it runs.
  engine::Routine CallWithDelay(std::function<void()> action, float delay);
  void ResetScrollView();

  int CellCount(engine::RecyclingList& list) override;
  float CellSize(engine::RecyclingList& list, int dataIndex) override;
  engine::CellView* GetCellView(engine::RecyclingList& list, int dataIndex, int cellIndex) override;

  const std::vector<std::string>& Languages() const { return _languages; }
  int ActiveIndex() const { return _activeIndex; }
  static void ResetStatics() { _chosenLanguage.reset(); }

 private:
  std::vector<std::string> _languages;
  std::string _activeLanguage;
  int _activeIndex = 0;
  // Empty until the first tap, shared by all instances, and kept after the page closes.
  static inline std::optional<std::string> _chosenLanguage;
};

}  // namespace pruxa
