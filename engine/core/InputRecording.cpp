/*
 * Converts pointer recordings to and from JSON Lines and plays them back. Write makes one line per
 * event with WriteLine; Read checks each line by itself and drops the bad ones, keeping the rest
 * in file order. Feed then hands the events out by time with a cursor that only moves forward, so
 * an InputReplay serves for one run.
 */
#include "engine/core/InputRecording.h"

#include "engine/core/JsonNesting.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {
const char* TypeName(PointerType t) {
  switch (t) {
    case PointerType::Down: return "down";
    case PointerType::Move: return "move";
    case PointerType::Up: return "up";
  }
  return "move";
}
}  // namespace

std::string InputRecording::WriteLine(const RecordedPointer& e) {
  // Times to the millisecond, as the format shows; one too large to hold a millisecond is written as it is.
  const double ms = std::round(e.t * 1000.0) / 1000.0;
  nlohmann::ordered_json j;
  j["t"] = std::isfinite(ms) && std::fabs(e.t) < 1e12 ? ms : e.t;
  j["type"] = TypeName(e.type);
  auto num = [](float v) -> nlohmann::json {
    // Whole values are written as integers, 540 rather than 540.0, while 540.5 keeps its fraction.
    // The 1e9 bound keeps the cast well within int64_t.
    if (std::floor(v) == v && std::fabs(v) < 1e9) return static_cast<int64_t>(v);
    return v;
  };
  j["x"] = num(e.x);
  j["y"] = num(e.y);
  return j.dump();
}

std::string InputRecording::Write(const std::vector<RecordedPointer>& events) {
  std::string out;
  for (auto& e : events) out += WriteLine(e) + "\n";
  return out;
}

std::vector<RecordedPointer> InputRecording::Read(const std::string& text, std::string* error) {
  std::vector<RecordedPointer> out;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    // Only the first problem is kept, and a string that is not empty on entry is left as it is.
    if (error && error->empty()) *error = "line " + std::to_string(lineNo) + ": " + why;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Depth is checked before parsing; a line nested too deep becomes a null value and fails the
    // object test below.
    nlohmann::json j = JsonNestingWithin(line) ? nlohmann::json::parse(line, nullptr, false) : nlohmann::json();
    if (j.is_discarded() || !j.is_object()) {
      fail("not a JSON object");
      continue;
    }
    auto t = j.find("t"), type = j.find("type"), x = j.find("x"), y = j.find("y");
    if (t == j.end() || !t->is_number() || type == j.end() || !type->is_string() || x == j.end() ||
        !x->is_number() || y == j.end() || !y->is_number()) {
      fail("needs t, type, x and y");
      continue;
    }
    RecordedPointer e;
    e.t = t->get<double>();
    std::string ty = type->get<std::string>();
    if (ty == "down")
      e.type = PointerType::Down;
    else if (ty == "move")
      e.type = PointerType::Move;
    else if (ty == "up")
      e.type = PointerType::Up;
    else {
      fail("unknown type \"" + ty + "\"");
      continue;
    }
    e.x = x->get<float>();
    e.y = y->get<float>();
    // Narrowing to float can overflow: 1e39 is a finite double but too large for x or y.
    if (!std::isfinite(e.t) || !std::isfinite(e.x) || !std::isfinite(e.y)) {
      fail("non-finite number");
      continue;
    }
    out.push_back(e);
  }
  return out;
}

InputReplay::InputReplay(std::vector<RecordedPointer> events) : events_(std::move(events)) {}

void InputReplay::Feed(double time, std::vector<PointerEvent>& queue) {
  // Stops at the first event not yet due, so events must be sorted by t. The 1e-9 lets an event at
  // 0.1 enter when rounding has left the frame time a hair below it.
  while (next_ < events_.size() && events_[next_].t <= time + 1e-9) {
    const RecordedPointer& e = events_[next_++];
    queue.push_back({e.type, {e.x, e.y}});
  }
}

}  // namespace engine
