#pragma once
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class RuntimePlatform { Android, IPhone, Desktop };

// The running program: version, platform, focus, frame rate, quit. Desktop reports Android unless a test or
// the command line injects another platform, since remote settings resolve per phone class.
class Application {
 public:
  static const std::string& Version();
  static void SetVersion(std::string version);
  static const std::string& Identifier();
  static void SetIdentifier(std::string id);
  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform p);
  static bool IsEditor();
  static void SetEditorMode(bool editor);
  static bool IsFocused();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static const std::string& SystemLanguage();
  static void SetSystemLanguage(std::string language);
  // Sends OnApplicationQuit to the components and asks the program's loop to end.
  static void Quit();
  static bool QuitRequested();

  // Focus loss: OnApplicationFocus(false) then OnApplicationPause(true) at the next frame begin; regain reverses.
  static void SimulateFocus(bool focused);
  static StaticEvent<> LowMemory;
  // From any thread (the platform's memory warning): LowMemory is raised at the next frame begin.
  static void NotifyLowMemory();
  static void Reset();
};

}  // namespace engine
