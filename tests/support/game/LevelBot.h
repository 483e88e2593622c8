#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/core/LevelRecords.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

class LevelRoute;

// How a played level ended.
struct LevelRun {
  bool won = false;
  bool failed = false;
  int frames = 0;
  int heelsAtFinish = -1;  // the stack when she crossed the finish line; -1 when she never did
  int multiplier = 0;      // the podium multiplier the level completed with
  std::string Describe() const;
};

// A player who knows the level record: on the assembled game scene, after a level was built, it taps the
// runway to start, then drags sideways frame by frame through the pointer (press, move, release) to take the
// heels, stay clear of what would fail her or cost her heels she cannot spare, keep her upright on the beam,
// ice, roller and rails, and walk the podium to the win. The world is stepped at its fixed frame.
class LevelBot {
 public:
  explicit LevelBot(engine::test::HeadlessWorld& hw) : hw_(hw) {}

  // Plays the level that is built (`record` is the record it was built from) until it is won or failed.
  LevelRun PlayLevel(const SerializedLevel& record, int maxFrames = 60 * 120);
  // Plays a runway that changes as she walks (the endless run): the line is planned again each frame from what
  // `layout` says is laid now, until she fails or maxFrames pass.
  LevelRun PlayChanging(const std::function<SerializedLevel()>& layout, int maxFrames);
  // After a won or failed level: taps the plain exit of every level-end screen as it comes (never an ad or a
  // purchase) until the next level is built and waits for its first tap. False when that does not happen.
  bool ContinueToNextLevel(int maxFrames = 60 * 40);
  // The screens shown now, by type name (for failure messages).
  static std::string ShownScreens();
  // The level-end screens tapped through so far, by type name, in order.
  const std::vector<std::string>& ScreensSeen() const { return screensSeen_; }

 private:
  LevelRun Play(const std::function<const LevelRoute&()>& route, int maxFrames);
  // Taps the plain exit of a shown screen, if one can be pressed; two frames when it does.
  bool TapAnExit();

  engine::test::HeadlessWorld& hw_;
  std::vector<std::string> screensSeen_;
};

// One level with a fresh bot.
LevelRun PlayLevel(engine::test::HeadlessWorld& hw, const SerializedLevel& record);

}  // namespace pruxa::test
