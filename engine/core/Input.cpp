/*
 * Turns queued pointer, key and text events into the per-frame state that the getters read. The
 * Inject calls only fill queues; BeginFrame clears the last frame's down and up flags, lets a
 * replay add its due events, applies the queues in order and then moves the smoothed axes.
 * Everything lives in one shared State, so BeginFrame has to run once a frame, before input is
 * read.
 */
#include "engine/core/Input.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/InputRecording.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

struct Axis {
  float value = 0;
};

struct State {
  std::vector<PointerEvent> pointerQueue;
  std::vector<std::pair<KeyCode, bool>> keyQueue;
  std::string textQueue;
  std::string text;
  bool held = false, down = false, up = false;
  Vector2 position{0, 0};
  std::array<bool, static_cast<size_t>(KeyCode::Count)> keys{}, keysDown{}, keysUp{};
  Axis horizontal, vertical;
  bool multiTouch = true;
  std::shared_ptr<InputReplay> replay;
  std::function<void(const PointerEvent&, double)> recorder;
};

State& S() {
  static State s;
  return s;
}
StaticReset reset([] { Input::Reset(); });

size_t K(KeyCode k) { return static_cast<size_t>(k); }

// Opposite keys held together cancel: -1 + 1 leaves 0. An unknown axis name also gives 0.
float RawAxis(std::string_view axis) {
  State& s = S();
  float v = 0;
  if (axis == "Horizontal") {
    if (s.keys[K(KeyCode::LeftArrow)] || s.keys[K(KeyCode::A)]) v -= 1;
    if (s.keys[K(KeyCode::RightArrow)] || s.keys[K(KeyCode::D)]) v += 1;
  } else if (axis == "Vertical") {
    if (s.keys[K(KeyCode::DownArrow)] || s.keys[K(KeyCode::S)]) v -= 1;
    if (s.keys[K(KeyCode::UpArrow)] || s.keys[K(KeyCode::W)]) v += 1;
  }
  return v;
}

// With dt 0.1 the step is 0.3, so a held key gives 0.3, 0.6, 0.9, 1; the last gap is smaller than
// a step and lands exactly on the target. Reversing from 0.5 towards -1 restarts at 0 and reaches
// -0.3 in the same call.
void StepAxis(Axis& a, float target, float dt) {
  if (target != 0 && a.value != 0 && (target > 0) != (a.value > 0)) a.value = 0;  // snap on reversal
  float step = 3.0f * dt;
  if (std::fabs(target - a.value) <= step)
    a.value = target;
  else
    a.value += target > a.value ? step : -step;
}

}  // namespace

bool Input::GetMouseButtonDown(int b) { return b == 0 && S().down; }
bool Input::GetMouseButton(int b) { return b == 0 && S().held; }
bool Input::GetMouseButtonUp(int b) { return b == 0 && S().up; }
Vector3 Input::MousePosition() { return {S().position.x, S().position.y, 0}; }
// The down flag counts as well, so a tap that starts and ends within one frame is still seen as a
// touch.
int Input::TouchCount() { return S().held || S().down ? 1 : 0; }
bool Input::GetKeyDown(KeyCode k) { return S().keysDown[K(k)]; }
bool Input::GetKey(KeyCode k) { return S().keys[K(k)]; }
bool Input::GetKeyUp(KeyCode k) { return S().keysUp[K(k)]; }
float Input::GetAxis(std::string_view axis) {
  if (axis == "Horizontal") return S().horizontal.value;
  if (axis == "Vertical") return S().vertical.value;
  return 0;
}
float Input::GetAxisRaw(std::string_view axis) { return RawAxis(axis); }
void Input::SetMultiTouchEnabled(bool e) { S().multiTouch = e; }
bool Input::MultiTouchEnabled() { return S().multiTouch; }
const std::string& Input::InputString() { return S().text; }

void Input::InjectPointer(PointerType type, Vector2 position) { S().pointerQueue.push_back({type, position}); }
void Input::InjectKey(KeyCode key, bool down) { S().keyQueue.emplace_back(key, down); }
void Input::InjectText(std::string text) { S().textQueue += text; }
void Input::SetReplay(std::shared_ptr<InputReplay> replay) { S().replay = std::move(replay); }
void Input::SetRecorder(std::function<void(const PointerEvent&, double)> r) { S().recorder = std::move(r); }

void Input::BeginFrame(double time, float dt) {
  State& s = S();
  s.down = s.up = false;
  s.keysDown.fill(false);
  s.keysUp.fill(false);
  if (s.replay) s.replay->Feed(time, s.pointerQueue);
  for (const PointerEvent& e : s.pointerQueue) {
    s.position = e.position;
    if (e.type == PointerType::Down) {
      s.down = true;
      s.held = true;
    } else if (e.type == PointerType::Up) {
      // An up with no press before it raises no flag.
      if (s.held) s.up = true;
      s.held = false;
    }
    // Runs inside the loop over pointerQueue, so a recorder must not inject pointer events:
    // growing the vector could invalidate the iteration.
    if (s.recorder) s.recorder(e, time);
  }
  s.pointerQueue.clear();
  for (auto [key, isDown] : s.keyQueue) {
    if (isDown) {
      // A repeated down for a key already held does not count as a new press.
      if (!s.keys[K(key)]) s.keysDown[K(key)] = true;
      s.keys[K(key)] = true;
    } else {
      if (s.keys[K(key)]) s.keysUp[K(key)] = true;
      s.keys[K(key)] = false;
    }
  }
  s.keyQueue.clear();
  s.text = std::move(s.textQueue);
  // A moved-from string has no specified content, so it is cleared explicitly.
  s.textQueue.clear();
  StepAxis(s.horizontal, RawAxis("Horizontal"), dt);
  StepAxis(s.vertical, RawAxis("Vertical"), dt);
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
