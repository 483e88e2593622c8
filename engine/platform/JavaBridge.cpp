/*
 * Answers calls meant for Java from tables in memory. Static calls, constructors and object calls
 * meet in Dispatch, which records them and then looks up the class and method names. Messages the
 * other way are posted to the dispatcher and matched to a receiver by callback name. The tables,
 * the recorded calls and the object counter share one global state.
 */
#include "engine/platform/JavaBridge.h"

#include <map>
#include <optional>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
using Key = std::pair<std::string, std::string>;

struct State {
  std::vector<JavaCall> calls;
  std::map<Key, JavaBridge::Handler> handlers;
  std::map<Key, std::string> failures;
  std::map<std::string, std::function<void(const std::string&)>, std::less<>> receivers;
  int64_t nextObject = 1;
};
State g;
StaticReset reset([] { JavaBridge::Reset(); });

JavaValue Dispatch(std::string_view cls, std::string_view method, std::vector<JavaValue> args, int64_t object) {
  // Recorded before anything can throw, so failed calls are listed too. The arguments are copied
  // because the handler still needs them.
  g.calls.push_back({std::string(cls), std::string(method), args, object});
  Key key{std::string(cls), std::string(method)};
  // A failure beats a handler for the same method and stays in force until Reset.
  if (auto f = g.failures.find(key); f != g.failures.end()) throw BridgeError(f->second);
  if (auto h = g.handlers.find(key); h != g.handlers.end()) {
    auto handler = h->second;  // a handler may register others
    return handler(args);
  }
  return {};
}
}  // namespace

JavaValue JavaBridge::CallStatic(std::string_view cls, std::string_view method, std::vector<Value> args) {
  return Dispatch(cls, method, std::move(args), 0);
}

JavaObject JavaBridge::NewObject(std::string_view cls, std::vector<Value> args) {
  // Numbering starts at 1, which leaves 0 for null handles and static calls.
  JavaObject object{g.nextObject++, std::string(cls)};
  // The answer is ignored, but a failure set for "<init>" throws here and no object is returned.
  Dispatch(cls, "<init>", std::move(args), object.id);
  return object;
}

JavaValue JavaBridge::Call(const JavaObject& object, std::string_view method, std::vector<Value> args) {
  // Thrown before Dispatch, so a call on a null object is not recorded.
  if (!object) throw BridgeError("call of " + std::string(method) + " on a null object");
  return Dispatch(object.cls, method, std::move(args), object.id);
}

void JavaBridge::Handle(std::string_view cls, std::string_view method, Handler handler) {
  g.handlers[{std::string(cls), std::string(method)}] = std::move(handler);
}

void JavaBridge::Fail(std::string_view cls, std::string_view method, std::string message) {
  g.failures[{std::string(cls), std::string(method)}] = std::move(message);
}

const std::vector<JavaCall>& JavaBridge::Calls() { return g.calls; }

void JavaBridge::SendToGame(std::string_view callback, std::string payload) {
  // The name is copied because the view may not outlive this call. The receiver is looked up when
  // the task runs, so one registered after the send is still found.
  Dispatcher::Post([callback = std::string(callback), payload = std::move(payload)] {
    auto it = g.receivers.find(callback);
    if (it == g.receivers.end()) {
      Log::Warning("JavaBridge: nothing receives \"" + callback + "\"");
      return;
    }
    // A copy, so the receiver can replace itself through OnMessage while running.
    auto receiver = it->second;
    receiver(payload);
  });
}

void JavaBridge::OnMessage(std::string_view callback, std::function<void(const std::string&)> receiver) {
  g.receivers[std::string(callback)] = std::move(receiver);
}

// Numbering restarts at 1, so a handle kept from before can share its id with a new object.
void JavaBridge::Reset() { g = State(); }

}  // namespace engine
