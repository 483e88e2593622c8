#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Statics.h"

namespace pruxa {

// The regional SDK's feature calls: its dialogs, the game-paused notice, sharing and text validation.
class Features {
 public:
  class PrivacyPolicy {
   public:
    static void ShowPrivacyPolicyDialog();
  };

  // Whether the publisher offers support here, and its text: asked of the SDK once per run.
  class CustomerSupport {
   public:
    static bool IsCustomerSupportAllowed();
    static std::string GetCustomerSupportText();
    static void ShowCustomerSupporDialog();  // only where support is allowed
    static void CheckFromJava();

    static inline bool isAllowed = false;
    static inline bool isJavaChecked = false;
    static inline std::string customerSupportText;

   private:
    static inline engine::StaticReset reset_{[] {
      isAllowed = false;
      isJavaChecked = false;
      customerSupportText.clear();
    }};
  };

  class GameEvents {
   public:
    static void OnGamePaused();
  };

  class Social {
   public:
    static void SharePictureAndText(const std::string& desc, const std::string& imageAbsolutePath);
  };

  class TextValidation {
   public:
    ENGINE_ENUM_IN_CLASS(ResultCode, int, VALID = 0, INVALID = 1, CHECK_FAILED = 2)

    struct TextValidationResult {
      std::string Text;
      TextValidation::ResultCode ResultCode = TextValidation::ResultCode::CHECK_FAILED;
    };

    class ITextValidationCallback {
     public:
      virtual ~ITextValidationCallback() = default;
      virtual void OnTextValidation(const TextValidationResult& result) = 0;
    };

    // The answer comes later, through the callback.
    static void ValidateText(const std::string& text, std::shared_ptr<ITextValidationCallback> callback);
    static TextValidationResult TextValidationResultFromJavaObj(const std::string& text, std::string_view codeName);
    // By the Java member name; a name the game does not know is CHECK_FAILED.
    static ResultCode ResultCodeFromJavaObj(std::string_view name);
  };
};

}  // namespace pruxa
