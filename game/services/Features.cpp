#include "game/services/Features.h"

#include "engine/platform/PublisherSdk.h"

namespace pruxa {

void Features::PrivacyPolicy::ShowPrivacyPolicyDialog() { engine::PublisherSdk::ShowPrivacyPolicyDialog(); }

}  // namespace pruxa
