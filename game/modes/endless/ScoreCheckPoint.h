#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/modes/league/LeaderboardEntry.h"

namespace engine {
class Transform;
}

namespace pruxa::endless {

// A rival's marker on the endless runway, as far ahead of the start as her score is above the player's.
class ScoreCheckPoint : public engine::Component {
  ENGINE_TYPE(ScoreCheckPoint)
 public:
  // Editor data: the labels that show the rival's score and name.
  std::vector<engine::Ref<engine::Text>> ScoreList;
  std::vector<engine::Ref<engine::Text>> NameList;

  void SetUp(const LeaderboardEntry& leaderboardEntry, float distance, engine::Transform* characterTransform);

 private:
  engine::Ref<engine::Transform> character_;
};

}  // namespace pruxa::endless
