/*
 * Counts permission requests in one file-level integer that Reset sets back to zero; no prompt is
 * shown.
 */
#include "engine/platform/PushNotifications.h"

#include "engine/core/Statics.h"

namespace engine {
namespace {
int g_requests = 0;
StaticReset reset([] { PushNotifications::Reset(); });
}  // namespace

void PushNotifications::RequestPermission() { ++g_requests; }
int PushNotifications::PermissionRequests() { return g_requests; }
void PushNotifications::Reset() { g_requests = 0; }

}  // namespace engine
