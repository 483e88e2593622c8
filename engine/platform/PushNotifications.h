#pragma once

namespace engine {

// Stand-in for the system's push-permission prompt: requests are counted.
class PushNotifications {
 public:
  static void RequestPermission();
  static int PermissionRequests();
  static void Reset();
};

}  // namespace engine
