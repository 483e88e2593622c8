/*
 * Places a rival's marker on the centre line of the runway at the given distance along z and
 * writes her score and name into the labels, skipping those that no longer exist.
 */
#include "game/modes/endless/ScoreCheckPoint.h"

#include <string>

#include "engine/core/Transform.h"

namespace pruxa::endless {

void ScoreCheckPoint::SetUp(const LeaderboardEntry& leaderboardEntry, float distance,
                            engine::Transform* characterTransform) {
  character_ = characterTransform;
  transform()->SetPosition({0, 0, distance});
  for (const engine::Ref<engine::Text>& label : ScoreList)
    if (engine::Text* text = label.Get()) text->SetText(std::to_string(leaderboardEntry.Score));
  for (const engine::Ref<engine::Text>& label : NameList)
    if (engine::Text* text = label.Get()) text->SetText(leaderboardEntry.Info.Name);
}

}  // namespace pruxa::endless
