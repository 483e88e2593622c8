#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

// A recorded pointer event: seconds from the start of the run, pixels of the 1080x1920 reference screen.
struct RecordedPointer {
  double t = 0;
  PointerType type = PointerType::Down;
  float x = 0, y = 0;
};

// JSON Lines, one event a line: {"t": 1.250, "type": "down", "x": 540, "y": 1200}.
class InputRecording {
 public:
  static std::string Write(const std::vector<RecordedPointer>& events);
  // Lines that do not parse are skipped; `error` (when given) gets the first problem.
  static std::vector<RecordedPointer> Read(const std::string& text, std::string* error = nullptr);
  static std::string WriteLine(const RecordedPointer& e);
};

// Feeds a recording into the input queue frame by frame: each event enters at the first frame whose time
// reaches its t, so replaying twice gives identical frames.
class InputReplay {
 public:
  explicit InputReplay(std::vector<RecordedPointer> events);
  void Feed(double time, std::vector<PointerEvent>& queue);
  bool Finished() const { return next_ >= events_.size(); }

 private:
  std::vector<RecordedPointer> events_;
  size_t next_ = 0;
};

}  // namespace engine
