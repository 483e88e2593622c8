/*
 * Packs the login info's kid, payload and signature, unaltered, into one Verification.
 */
#include "game/services/ads/Security.h"

namespace pruxa::tarvik {

Security::Verification Security::VerificationFromJavaObj(const engine::PublisherLoginInfo& info) {
  return Verification(info.kid, info.payload, info.signature);
}

}  // namespace pruxa::tarvik
