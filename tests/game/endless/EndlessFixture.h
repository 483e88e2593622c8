/*
 * Builds the full game world on top of the league fixture and gives endless-mode tests short ways
 * into it. A test calls Boot first and StartRun next. The helpers reach through the game's
 * singletons, mostly without null checks, so they must not be used before the world exists.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DebugConsole.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/SerializedObjectPoolManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/modes/EndlessManager.h"
#include "game/modes/endless/DifficultyManager.h"
#include "game/modes/endless/EndlessMapManager.h"
#include "game/modes/endless/EndlessRunCheckpoint.h"
#include "game/services/RegisterConsoleActions.h"
#include "tests/game/league/LeagueFixture.h"

namespace pruxa::test {

// The game scene at level 30 with the league on and its shipped data; a run is started from the debug console.
class EndlessTest : public LeagueTest {
 protected:
  // The difficulty is static and would carry over into the next test, so it is reset before the
  // base class takes down the rest.
  void TearDown() override {
    endless::DifficultyManager::ResetDifficulty();
    LeagueTest::TearDown();
  }
  void Boot(std::vector<std::pair<std::string, std::string>> remote = {}) {
    // Settings and saved level are stored before the world is built, so that they are in place
    // when it starts. The saved level counts from zero: 29 means level 30.
    StoreRemote(std::move(remote));
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 29);
    BuildGameWorld(hw.world());
    hw.Step();
    RegisterConsoleActions::Instance->Init();  // as the console's unlock does
  }
  EndlessManager& StartRun() {
    // This check does not stop the method, which has to return a reference, so a failed command is
    // reported and the run continues.
    EXPECT_TRUE(engine::DebugConsole::Invoke("Start Endless Run"));
    hw.Step();
    return *EndlessManager::Instance;
  }
  endless::EndlessMapManager& Map() { return *EndlessManager::Instance->EndlessMap(); }
  // Gives -1 when no league is active and 0 when the active one has no stored offset.
  static int SeedOffset() {
    const FashionLeagueData* league = FashionLeagueManager::Instance->GetActiveFashionLeague();
    return league ? VurnPrefAdapter::GetInt(league->GetId() + "_seed_offset", 0) : -1;
  }
  static CharacterController& Character() { return *CharacterManager::Instance->CurrentCharacter(); }
  // Stands her at z, held still, so the stream sees exactly that position.
  void PutCharacterAt(float z) {
    CharacterController& c = Character();
    engine::Vector3 p = c.Position();
    p.z = z;
    c.transform()->SetPosition(p);
    // The transform and the body are both moved so that they agree. Making the body kinematic and
    // clearing its velocity keeps physics from carrying her off z.
    if (engine::Rigidbody* body = c.Rigidbody()) {
      body->SetIsKinematic(true);
      body->SetPosition(p);
      body->SetVelocity({});
    }
  }
  // Without a map root, as after a finished run, the count is 0.
  int Gates() const {
    engine::Transform* root = EndlessManager::Instance->EndlessMap()->MapRoot();
    return root ? static_cast<int>(root->gameObject()->GetComponentsInChildren<endless::EndlessRunCheckpoint>().size())
                : 0;
  }
  // Adds up the copies in use across all pools, so comparing two readings shows whether objects
  // were handed back.
  static size_t PooledInUse() {
    size_t used = 0;
    for (auto& table : SerializedObjectPoolManager::Instance->serializedObjectPool)
      for (auto& [key, pool] : table.Pool) used += pool.UsedCount();
    return used;
  }
};

}  // namespace pruxa::test
