#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace pruxa {

// The two-step consent popup: the terms, then tracking transparency. Each answer is kept, so an answered step
// is not asked again by whoever opens the popup.
class AppTransparencyManager : public engine::Component {
  ENGINE_TYPE(AppTransparencyManager)
 public:
  static constexpr const char* TermsUrlKey = "terms_url";
  static constexpr const char* PrivacyUrlKey = "privacy_url";
  static constexpr const char* ShowTermsKey = "show_terms";
  static constexpr const char* ShowTransparencyKey = "show_transparency";
  static constexpr float kFade = 0.2f;

  engine::Ref<engine::CanvasGroup> CanvasGroup;
  engine::Ref<engine::GameObject> Terms, AppTransparency;
  engine::Ref<engine::Button> AcceptTermsButton, AcceptTransparencyButton, RejectTransparencyButton,
      PrivacyPolicyButton, TermsPolicyButton;

  void Show(bool showTerms, bool showTransparency);
  void SetupButtons();
  void ShowTermsPopup();
  void ShowTransparencyPopup();
  void Hide();
  void AcceptTerms();
  void AcceptTransparency();
  void RejectTransparency();
  void OpenTerms();
  void OpenPrivacy();

 private:
  static void SetActive(const engine::Ref<engine::GameObject>& panel, bool active);

  std::string termsUrl_, privacyUrl_;
  bool showTerms_ = false, showTransparency_ = false;
};

}  // namespace pruxa
