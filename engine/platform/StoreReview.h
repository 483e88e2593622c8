#pragma once

namespace engine {

// Stand-in for the store's in-app review dialog: requests are counted.
class StoreReview {
 public:
  static void RequestReview();
  static int ReviewRequests();
  static void Reset();
};

}  // namespace engine
