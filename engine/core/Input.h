#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class KeyCode {
  None, Escape, Space, Return, Backspace, Tab, Delete, LeftArrow, RightArrow, UpArrow, DownArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, BackQuote, LeftShift, RightShift, LeftControl, RightControl,
  Count
};

enum class PointerType { Down, Move, Up };

struct PointerEvent {
  PointerType type;
  Vector2 position;  // pixels, origin bottom-left
};

class InputReplay;

// Pointer and keys. Injected events queue up and apply at the next frame begin in order, so a down and an up
// in one frame set both flags. One pointer: the mouse is the finger. Escape is the back button.
class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 MousePosition();
  static int TouchCount();
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // "Horizontal" (left/right, A/D) and "Vertical" (up/down, W/S): toward -1/0/1 at 3 per second, snapping to 0
  // when the direction reverses. Raw: -1, 0 or 1.
  static float GetAxis(std::string_view axis);
  static float GetAxisRaw(std::string_view axis);
  static void SetMultiTouchEnabled(bool enabled);
  static bool MultiTouchEnabled();
  // Text typed this frame (window only).
  static const std::string& InputString();

  static void InjectPointer(PointerType type, Vector2 position);
  static void InjectKey(KeyCode key, bool down);
  static void InjectText(std::string text);

  // Replayed input enters the queue at the frame whose time first reaches each event's time.
  static void SetReplay(std::shared_ptr<InputReplay> replay);
  // Sees every pointer event as it is applied, with the frame's time (recording).
  static void SetRecorder(std::function<void(const PointerEvent&, double time)> recorder);

  // World use: applies the queue. `time` is the run's unscaled time, `dt` the real frame time.
  static void BeginFrame(double time, float dt = 0);
  static void Reset();
};

}  // namespace engine
