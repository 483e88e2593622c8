/*
 * Holds the console's actions, variables and recent log lines in one process-wide state.
 * Registering, invoking and setting work on the lists without a lock, while the log has its own
 * mutex. Handlers run inside the Invoke or SetInt call that triggers them, and a std::exception
 * from one is logged rather than passed to the caller.
 */
#include "engine/platform/DebugConsole.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
constexpr size_t kLogLines = 200;

struct Action {
  std::string label;
  std::function<void()> run;
  DebugConsole::Owner owner;
};
struct Listener {
  std::function<void(int)> onChange;
  DebugConsole::Owner owner;
};
struct IntVar {
  std::string name;
  int value;
  std::vector<Listener> listeners;
};

struct State {
  bool enabled = false;
  std::vector<Action> actions;
  std::vector<IntVar> ints;
  int sink = 0;
  std::mutex logMutex;  // the log sink may be called from any thread
  std::deque<std::string> log;
};
State g;

// Id 0 stands for no sink, so a repeated call does nothing.
void RemoveSink() {
  if (g.sink) Log::RemoveSink(g.sink);
  g.sink = 0;
}
StaticReset reset([] { DebugConsole::Reset(); });

// The pointer goes into the vector, so adding a variable can invalidate it. Names are unique
// because RegisterInt looks here before adding.
IntVar* FindInt(std::string_view name) {
  auto it = std::find_if(g.ints.begin(), g.ints.end(), [&](const IntVar& v) { return v.name == name; });
  return it == g.ints.end() ? nullptr : &*it;
}
}  // namespace

void DebugConsole::SetEnabled(bool enabled) {
  g.enabled = enabled;
  // Enabling twice keeps the one sink; a second would store each message twice.
  if (enabled && !g.sink) {
    g.sink = Log::AddSink([](const LogEntry& e) {
      std::lock_guard lock(g.logMutex);
      g.log.push_back(e.message);
      // The 201st line pushes out the first.
      if (g.log.size() > kLogLines) g.log.pop_front();
    });
  } else if (!enabled) {
    // Lines collected so far stay readable through LogLines until Reset.
    RemoveSink();
  }
}

bool DebugConsole::IsEnabled() { return g.enabled; }

void DebugConsole::RegisterAction(std::string label, std::function<void()> action, Owner owner) {
  g.actions.push_back({std::move(label), std::move(action), owner});
}

int DebugConsole::RegisterInt(std::string name, int defaultValue, std::function<void(int)> onChange, Owner owner) {
  IntVar* v = FindInt(name);
  if (!v) {
    g.ints.push_back({std::move(name), defaultValue, {}});
    v = &g.ints.back();
  }
  // A repeated registration adds its listener but ignores the new default: created at 3, set to 7,
  // registered again with 3, it returns 7. The listener is not called for the current value.
  if (onChange) v->listeners.push_back({std::move(onChange), owner});
  return v->value;
}

void DebugConsole::UnregisterAll(Owner owner) {
  std::erase_if(g.actions, [owner](const Action& a) { return a.owner == owner; });
  // Variables outlive their listeners and keep their value, so an owner that registers again gets
  // the last one back.
  for (auto& v : g.ints) std::erase_if(v.listeners, [owner](const Listener& l) { return l.owner == owner; });
}

bool DebugConsole::Invoke(std::string_view label) {
  auto it = std::find_if(g.actions.begin(), g.actions.end(), [&](const Action& a) { return a.label == label; });
  if (it == g.actions.end()) return false;
  auto run = it->run;  // the action may register or unregister actions
  try {
    if (run) run();
  } catch (const std::exception& e) {
    Log::Exception(e, "DebugConsole");
  }
  return true;
}

bool DebugConsole::SetInt(std::string_view name, int value) {
  IntVar* v = FindInt(name);
  if (!v) return false;
  // Stored before the handlers run, so GetInt inside one sees the new value. The pointer is not
  // used after that, since a handler may add variables and move the vector.
  v->value = value;
  auto listeners = v->listeners;  // a handler may unregister its owner
  for (auto& l : listeners) {
    // Caught per listener, so one failure does not keep the rest from hearing the value.
    try {
      l.onChange(value);
    } catch (const std::exception& e) {
      Log::Exception(e, "DebugConsole");
    }
  }
  return true;
}

int DebugConsole::GetInt(std::string_view name, int fallback) {
  IntVar* v = FindInt(name);
  return v ? v->value : fallback;
}

std::vector<std::string> DebugConsole::Labels() {
  std::vector<std::string> labels;
  for (auto& a : g.actions) labels.push_back(a.label);
  return labels;
}

std::vector<std::string> DebugConsole::IntNames() {
  std::vector<std::string> names;
  for (auto& v : g.ints) names.push_back(v.name);
  return names;
}

std::vector<std::string> DebugConsole::LogLines() {
  std::lock_guard lock(g.logMutex);
  return {g.log.begin(), g.log.end()};
}

void DebugConsole::Reset() {
  // Fields are cleared one by one because the mutex makes the state unassignable.
  RemoveSink();
  g.enabled = false;
  g.actions.clear();
  g.ints.clear();
  std::lock_guard lock(g.logMutex);
  g.log.clear();
}

}  // namespace engine
