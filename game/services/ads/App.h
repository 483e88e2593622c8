#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Enum.h"

namespace pruxa::tarvik {

// The SDK's exit flow: ask to exit (the SDK may want its own dialog), its default dialog, and quitting.
class App {
 public:
  ENGINE_ENUM_IN_CLASS(ExitResult, int, EXITING = 0, CANCELLED = 1, NEED_TO_SHOW_DIALOG = 2)

  class IExitCallback {
   public:
    virtual ~IExitCallback() = default;
    virtual void OnExitResult(ExitResult result) = 0;
  };

  static void Exit(std::shared_ptr<IExitCallback> callback);
  static void QuitApp();
  static void ShowDefaultExitDialog(std::shared_ptr<IExitCallback> callback);
  // By the Java member name; a name the game does not know is EXITING.
  static ExitResult ExitResultFromJavaObj(std::string_view name);
};

}  // namespace pruxa::tarvik
