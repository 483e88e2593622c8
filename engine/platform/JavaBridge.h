#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A failed call across the bridge (a missing class or method, an exception on the other side).
struct BridgeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using JavaValue = std::variant<std::monostate, bool, int, int64_t, float, double, std::string>;

// A handle on an object made through the bridge; calls on it are answered by its class's handlers.
struct JavaObject {
  int64_t id = 0;
  std::string cls;
  explicit operator bool() const { return id != 0; }
};

struct JavaCall {
  std::string cls;
  std::string method;  // "<init>" for NewObject
  std::vector<JavaValue> args;
  int64_t object = 0;  // 0 for static calls
};

// The native side of the phone's bridge, answered here by stand-ins: every call is recorded in order; a
// handler answers it, else it returns an empty value; Fail makes it throw BridgeError. Main thread only,
// except SendToGame.
class JavaBridge {
 public:
  using Value = JavaValue;
  using Handler = std::function<Value(const std::vector<Value>& args)>;

  static Value CallStatic(std::string_view cls, std::string_view method, std::vector<Value> args = {});
  static JavaObject NewObject(std::string_view cls, std::vector<Value> args = {});
  static Value Call(const JavaObject& object, std::string_view method, std::vector<Value> args = {});

  static void Handle(std::string_view cls, std::string_view method, Handler handler);
  static void Fail(std::string_view cls, std::string_view method, std::string message);
  static const std::vector<JavaCall>& Calls();

  // From any thread: reaches the receiver of `callback` on the main thread, in send order.
  static void SendToGame(std::string_view callback, std::string payload);
  static void OnMessage(std::string_view callback, std::function<void(const std::string& payload)> receiver);

  static void Reset();
};

}  // namespace engine
