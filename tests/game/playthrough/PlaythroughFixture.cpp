/*
 * Drives the assembled game scene from a list of pointer events and gives tests a view into it.
 * Launch installs the events as the input replay, builds the scene and runs one frame; the lookups
 * then find the character, the heel columns and the win screen in that scene. The replay is set on
 * Input itself rather than on the fixture, so TearDown clears it before another test runs.
 */
#include "tests/game/playthrough/PlaythroughFixture.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "game/content/GameScene.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/gameplay/heels/HeelEffectController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa::test {

std::vector<engine::RecordedPointer> Playthrough::Recording() {
  // A missing file is recorded as a failure but does not stop the function; the text is then empty
  // and the check for events fails too.
  std::ifstream in(std::string(PRUXA_SOURCE_DIR) + "/" + kRecording, std::ios::binary);
  EXPECT_TRUE(in) << kRecording;
  std::stringstream text;
  text << in.rdbuf();
  std::string problem;
  auto events = engine::InputRecording::Read(text.str(), &problem);
  EXPECT_TRUE(problem.empty()) << problem;
  EXPECT_FALSE(events.empty());
  return events;
}

void Playthrough::Launch(std::vector<engine::RecordedPointer> events) {
  // The replay goes in before the build so that the first frame already reads from it.
  engine::Input::SetReplay(std::make_shared<engine::InputReplay>(std::move(events)));
  BuildGameWorld(hw.world());
  hw.Step();
}

void Playthrough::TearDown() { engine::Input::SetReplay(nullptr); }

engine::GameObject* Playthrough::Character() const {
  return CharacterManager::Instance ? CharacterManager::Instance->Character() : nullptr;
}

std::pair<int, int> Playthrough::HeelColumns() const {
  engine::GameObject* character = Character();
  auto* heels = character ? character->GetComponent<HeelEffectController>() : nullptr;
  // The pair -1, -1 means the columns could not be found, which keeps it apart from 0, 0 for two
  // empty columns.
  if (!heels || heels->StackableHeels.size() != 2) return {-1, -1};
  auto count = [](const Stackable& column) {
    engine::Transform* parent = column.StackableParent.Get();
    return parent ? parent->ChildCount() : -1;
  };
  return {count(heels->StackableHeels[0]), count(heels->StackableHeels[1])};
}

std::vector<std::string> Playthrough::Presets() {
  std::vector<std::string> lines;
  // Searching backwards from position 0 can match just at the start, so a line with the mark
  // further in is left out.
  for (const auto& e : hw.log().Entries())
    if (e.message.rfind("-_- ", 0) == 0) lines.push_back(e.message);
  return lines;
}

WinUiController* Playthrough::WinScreen() const {
  UiLocator* locator = UiLocator::Instance.Get();
  return locator ? locator->gameObject()->GetComponentInChildren<WinUiController>(true) : nullptr;
}

bool Playthrough::WinShown() const {
  WinUiController* win = WinScreen();
  return win && win->IsShown();
}

void Playthrough::TapOn(engine::Component& element) {
  // The element's position is used directly as the screen point, so the tap lands on its pivot.
  const engine::Vector3 p = element.transform()->Position();
  hw.Tap({p.x, p.y});
}

}  // namespace pruxa::test
