/*
 * Hooks one printing handler onto each of eight level events; a handler looks the game manager up
 * when it fires, so its line shows the level as it stands at that moment.
 */
#include "game/content/LevelEventPrinter.h"

#include <cstdio>

#include "game/core/GameManager.h"

namespace pruxa {

namespace {
void Print(const char* name) {
  GameManager* game = GameManager::Instance.Get();
  // Without a manager instance the line carries just the event's name.
  if (game)
    std::printf("level event: %s (level %d, looped %d)\n", name, game->GetLevelPlusOne(), game->GetLoopedLevelPlusOne());
  else
    std::printf("level event: %s\n", name);
  // Flushed per line so a piped or redirected log shows each event at once.
  std::fflush(stdout);
}
}  // namespace

void PrintLevelEvents() {
  GameManager::OnLevelInitialized.Add([] { Print("OnLevelInitialized"); });
  GameManager::OnLevelStarted.Add([] { Print("OnLevelStarted"); });
  VurnGameManager::OnLevelStart.Add([] { Print("OnLevelStart"); });
  GameManager::OnLevelEnded.Add([] { Print("OnLevelEnded"); });
  VurnGameManager::OnLevelComplete.Add([] { Print("OnLevelComplete"); });
  VurnGameManager::OnLevelFail.Add([] { Print("OnLevelFail"); });
  GameManager::OnCheckpoint.Add([] { Print("OnCheckpoint"); });
  GameManager::OnLevelSkipped.Add([] { Print("OnLevelSkipped"); });
}

}  // namespace pruxa
