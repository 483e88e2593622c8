#pragma once

namespace pruxa {

// The regional SDK's feature dialogs the game opens.
class Features {
 public:
  class PrivacyPolicy {
   public:
    static void ShowPrivacyPolicyDialog();
  };
};

}  // namespace pruxa
