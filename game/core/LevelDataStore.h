#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/LevelRecords.h"

namespace pruxa {

// Builds the played level list from the shipped normal list and the remote level order.
class LevelDataStore : public engine::Component {
  ENGINE_TYPE(LevelDataStore)
 public:
  std::string defaultLevelOrder;  // editor data

  void Initialize(const std::vector<SerializedLevel>& originalList);
  // Indices into the shipped list; none or empty plays the shipped list as it is.
  void SetupLevelList(const std::optional<std::vector<int>>& levelOrderList);
  const std::vector<SerializedLevel>& GetLevelList() const { return remoteLevelList_; }

 private:
  std::vector<SerializedLevel> originalLevelList_;
  std::vector<SerializedLevel> remoteLevelList_;
};

// The saved count of completed levels.
class LevelInfoHelper {
 public:
  static inline int CompletedLevelCount = 0;
  static inline engine::StaticReset resetCount_{[] { CompletedLevelCount = 0; }};
  static void Initialize();
  static void CompletedLevel();
  static int GetCompletedLevel() { return CompletedLevelCount; }
};

}  // namespace pruxa
