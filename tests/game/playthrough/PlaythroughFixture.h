#pragma once
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/InputRecording.h"
#include "game/core/GameManager.h"
#include "game/ui/levelend/WinUiController.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// The game scene, headless, fed the recorded input of a player who plays level 1 from the launch: the first
// tap on the runway, three drags that steer her over every heel pickup, the podium to its top.
class Playthrough : public ::testing::Test {
 public:
  static constexpr const char* kRecording = "tests/data/level1-to-win.jsonl";
  static constexpr int kRunFrames = 40 * 60;  // the recording reaches the win screen in about 18 s

  // The recording's events (a failed assertion when the file is missing or has a bad line).
  static std::vector<engine::RecordedPointer> Recording();
  // Builds the game scene with `events` replayed from the launch, and runs its first frame.
  void Launch(std::vector<engine::RecordedPointer> events);
  void TearDown() override;

  GameManager& Game() { return *GameManager::Instance; }
  engine::GameObject* Character() const;
  // Pieces under the left and right shoe.
  std::pair<int, int> HeelColumns() const;
  // The camera preset lines logged so far, in order.
  std::vector<std::string> Presets();
  WinUiController* WinScreen() const;
  bool WinShown() const;
  // A tap where the element is on the screen.
  void TapOn(engine::Component& element);

  engine::test::HeadlessWorld hw;
};

}  // namespace pruxa::test
