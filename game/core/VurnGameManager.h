#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace pruxa {

// The shared level-manager base: three static level events and the virtual level API.
class VurnGameManager : public engine::Component {
 public:
  static inline engine::StaticEvent<> OnLevelStart;
  static inline engine::StaticEvent<> OnLevelFail;
  static inline engine::StaticEvent<> OnLevelComplete;
  static constexpr const char* LevelSaveString = "level";
  bool ShouldSaveProgress = true;

  virtual int GetLevel() = 0;
  virtual int GetLevelIndex() = 0;
  virtual std::string GetLevelString() = 0;
  virtual void PreviousLevel() = 0;
  virtual void RestartLevel() = 0;
  virtual void SkipLevel() = 0;
  virtual void JumpToLevel(int targetLevel) = 0;
  virtual void SaveLevel(int targetLevel);

  // Each raises its event when it has handlers.
  static void LevelStart();
  static void LevelFail();
  static void LevelComplete();
};

}  // namespace pruxa
