#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/modes/FashionLeagueData.h"

namespace pruxa {

// The fashion league. Its events, reminders and screens come with the league; until then no reminder is due.
class FashionLeagueManager : public engine::Component {
  ENGINE_TYPE(FashionLeagueManager)
 public:
  static inline engine::Ref<FashionLeagueManager> Instance;

  void Awake() override;
  static bool IsActive();
  int GetFirstUnlockLevel() const;
  bool IsSessionStartLeagueRemainderAvailable() const { return false; }
  bool IsLevelEndLeagueRemainderAvailable() const { return false; }
  bool IsFirstLeagueOfferAvailable() const { return false; }
  // The current league's photo and city.
  FashionLeagueData LeagueData;

  // The invitation to the current league; without its screen the completion action runs at once.
  void ShowFirstLeagueOffer(const std::function<void()>& onComplete);
  void ShowResult(int) {}
  // Opens the league with a score. Its screen does not exist yet: the opening is only logged.
  void Show(int score, bool useCache);
  // The reminder screen does not exist yet: the completion action runs at once.
  void ShowFashionLeagueRemainderUi(const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
  }
};

}  // namespace pruxa
