/*
 * Keeps the program-wide settings and flags in one State value, so that a reset is a single
 * assignment. Setters only store; Quit and SimulateFocus also tell the current world, if there is
 * one, and NotifyLowMemory goes through the Dispatcher. The LowMemory event lies outside State, so
 * Reset leaves it alone.
 */
#include "engine/core/Application.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct State {
  std::string version = "2.5.1";
  std::string identifier = "com.pruxa.runway";
  RuntimePlatform platform = RuntimePlatform::Android;
  bool editor = false;
  bool focused = true;
  int targetFrameRate = -1;
  std::string language = "English";
  bool quit = false;
};
// Built on first use, so static initialisers elsewhere can call in regardless of initialisation
// order.
State& S() {
  static State s;
  return s;
}
StaticReset reset([] { Application::Reset(); });
}  // namespace

StaticEvent<> Application::LowMemory;

const std::string& Application::Version() { return S().version; }
void Application::SetVersion(std::string v) { S().version = std::move(v); }
const std::string& Application::Identifier() { return S().identifier; }
void Application::SetIdentifier(std::string id) { S().identifier = std::move(id); }
RuntimePlatform Application::Platform() { return S().platform; }
void Application::SetPlatform(RuntimePlatform p) { S().platform = p; }
bool Application::IsEditor() { return S().editor; }
void Application::SetEditorMode(bool e) { S().editor = e; }
bool Application::IsFocused() { return S().focused; }
int Application::TargetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
const std::string& Application::SystemLanguage() { return S().language; }
void Application::SetSystemLanguage(std::string l) { S().language = std::move(l); }

void Application::Quit() {
  if (S().quit) return;
  // Set before the components are told, so a Quit called from one of their handlers returns at
  // once instead of sending the message again.
  S().quit = true;
  if (World* w = World::Current()) w->SendApplicationQuit();
}
bool Application::QuitRequested() { return S().quit; }

void Application::SimulateFocus(bool focused) {
  if (S().focused == focused) return;
  // IsFocused changes immediately, while the callbacks wait in the world's queue. Repeating the
  // present value queues nothing.
  S().focused = focused;
  if (World* w = World::Current()) w->QueueFocus(focused);
}

void Application::NotifyLowMemory() {
  Dispatcher::Post([] { LowMemory.Raise(); });
}

// Also withdraws a quit request and restores focus, without sending any callbacks.
void Application::Reset() { S() = State{}; }

}  // namespace engine
