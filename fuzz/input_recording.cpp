// Input recordings as --input hands them over: JSON Lines of pointer events, replayed frame by frame, and
// written back by the recorder.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/InputRecording.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pruxa::fuzz::SetUpOnce();
  const std::string text(pruxa::fuzz::Text(data, size));
  std::string error;
  std::vector<engine::RecordedPointer> events = engine::InputRecording::Read(text, &error);
  // What the recorder writes, it reads back whole.
  std::string written = engine::InputRecording::Write(events);
  if (engine::InputRecording::Read(written).size() != events.size()) std::abort();
  engine::InputReplay replay(std::move(events));
  std::vector<engine::PointerEvent> queue;
  for (int frame = 0; frame < 600 && !replay.Finished(); ++frame) replay.Feed(frame / 60.0, queue);
  return 0;
}
