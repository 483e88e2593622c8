#pragma once
#include <string>

#include "engine/platform/PublisherAccount.h"

namespace pruxa::tarvik {

// The SDK's proofs, as it gives them.
class Security {
 public:
  struct Verification {
    std::string KID, Payload, Signature;
    Verification() = default;
    Verification(std::string kId, std::string payload, std::string signature)
        : KID(std::move(kId)), Payload(std::move(payload)), Signature(std::move(signature)) {}
  };

  // The login's proof; a login without one gives three empty strings.
  static Verification VerificationFromJavaObj(const engine::PublisherLoginInfo& info);
};

}  // namespace pruxa::tarvik
