#pragma once

namespace pruxa {

class AppTransparencyManager;

struct ConsentPaths {
  static constexpr const char* kConsentPopup = "UI/ConsentPopup";
};

void RegisterConsentContent();
// A consent popup made from its template under the screens' parent, showing the steps not answered yet; null
// when both were answered.
AppTransparencyManager* OpenConsentPopup();

}  // namespace pruxa
