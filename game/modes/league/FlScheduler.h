#pragma once
#include <cstdint>

namespace pruxa {

class FashionLeagueDataStore;

// Spreads the session-start reminders over an event: the event is cut into count + 1 equal slices and a
// reminder is due at the first session start at or after each cut. Made afresh for each check.
class FlScheduler {
 public:
  static constexpr const char* TimeSlicePref = "fl_time_slice";
  static constexpr const char* NotificationTimePref = "fl_time_notification_time";

  explicit FlScheduler(FashionLeagueDataStore& store);

  void Schedule();
  void Postpone();
  bool IsNotificationAvailable() const;

  int64_t GetInitialNotificationTime() const { return eventStartTimeSeconds_ + notificationTimeIntervalSeconds_; }
  bool IsNotificationTime() const;
  // The first slot after now that is at least the cooldown away; none (0) without a positive interval.
  int64_t GetNextNotificationTime() const;
  bool IsTimeValid(int64_t t) const;
  bool IsInitialized() const { return isInitialized_; }

 private:
  void Initialize();
  void StoreSlot(int64_t t) const;
  static int64_t StoredValue(const char* key);
  void LogSlot(const char* what, int64_t t) const;

  FashionLeagueDataStore& flDataStore_;
  int64_t notificationCount_ = 0;
  int64_t coolDownSeconds_ = 0;
  int64_t eventTotalTimeSeconds_ = 0;
  int64_t eventEndTimeSeconds_ = 0;
  int64_t currentTimeSeconds_ = 0;
  int64_t eventStartTimeSeconds_ = 0;
  int64_t notificationTimeIntervalSeconds_ = 0;
  bool isNotificationAvailable_ = false;
  bool isInitialized_ = false;
};

}  // namespace pruxa
