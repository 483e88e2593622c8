/*
 * Counts review requests in one file-level integer that Reset sets back to zero; no dialog is
 * shown.
 */
#include "engine/platform/StoreReview.h"

#include "engine/core/Statics.h"

namespace engine {
namespace {
int g_requests = 0;
StaticReset reset([] { StoreReview::Reset(); });
}  // namespace

void StoreReview::RequestReview() { ++g_requests; }
int StoreReview::ReviewRequests() { return g_requests; }
void StoreReview::Reset() { g_requests = 0; }

}  // namespace engine
