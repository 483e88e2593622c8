/*
 * Decides whether a league reminder is due and books the next one. The constructor reads the count
 * and the cooldown, syncs the store and derives the event's start and slice length from a single
 * clock reading; Schedule then compares that reading with the slot kept in the prefs. A due slot
 * raises the flag that IsNotificationAvailable returns and is at once replaced by a later one.
 * Between instances only two prefs carry state: the end time of the event last seen and the next
 * slot.
 */
#include "game/modes/league/FlScheduler.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "engine/text/Format.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/league/FashionLeagueDataStore.h"

namespace pruxa {

namespace {
constexpr const char* kTag = "[FL_SCHEDULER] ";
void Info(const std::string& message) { engine::Log::Info(kTag + message); }
}  // namespace

FlScheduler::FlScheduler(FashionLeagueDataStore& store) : flDataStore_(store) {
  auto& remote = RemoteConfigUtility::GetInstance();
  notificationCount_ = static_cast<int64_t>(remote.GetRemoteWithKey(RemoteKey::FL_SESSION_START_POPUP_COUNT, 0.0f, true));
  coolDownSeconds_ = static_cast<int64_t>(remote.GetRemoteWithKey(RemoteKey::FL_SESSION_START_COOLDOWN, 0.0f, true));
  Initialize();
}

// During a break, without a league or before it is joined, isInitialized_ stays false, and
// Schedule and Postpone then do nothing.
void FlScheduler::Initialize() {
  flDataStore_.SyncLeagueState();
  const FashionLeagueData* league = flDataStore_.GetActiveFashionLeague();
  if (flDataStore_.IsOnBreak() || !league || !league->Unlocked) return;
  isInitialized_ = true;
  eventTotalTimeSeconds_ = flDataStore_.GetOnDays();
  eventEndTimeSeconds_ = flDataStore_.GetFinishDate().SecondsSinceEpoch();
  currentTimeSeconds_ = engine::Clock::Current().LocalNow().SecondsSinceEpoch();
  const int64_t remaining = eventEndTimeSeconds_ - currentTimeSeconds_;
  Info(engine::Format("Remaining Time {0}", remaining));
  Info(engine::Format("Elapsed Time: {0}", eventTotalTimeSeconds_ - remaining));
  // The current time cancels out, leaving the end less the length. End 1000, length 400 and now
  // 700 give 300 remaining, 100 elapsed and a start of 600.
  eventStartTimeSeconds_ = currentTimeSeconds_ + remaining - eventTotalTimeSeconds_;
  Info(engine::Format("Start Time: {0}", eventStartTimeSeconds_));
  Info(engine::Format("Total Event Time: {0}", eventTotalTimeSeconds_));
  // A count below -1 would divide by zero or flip the sign; such a count gives no positive interval.
  notificationTimeIntervalSeconds_ = notificationCount_ + 1 > 0 ? eventTotalTimeSeconds_ / (notificationCount_ + 1) : 0;
  Info(engine::Format("Interval: {0}", notificationTimeIntervalSeconds_));
  Info("Initialized");
}

// Text without leading digits leaves the value at 0. As an event end, 0 matches no real event, so
// the first run counts as a changed event.
int64_t FlScheduler::StoredValue(const char* key) {
  const std::string text = VurnPrefAdapter::GetString(key, "0");
  int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void FlScheduler::StoreSlot(int64_t t) const {
  VurnPrefAdapter::SetString(NotificationTimePref, std::to_string(t));
  VurnPrefAdapter::Save();
}

void FlScheduler::LogSlot(const char* what, int64_t t) const {
  const engine::TimeSpan offset = engine::TimeSpan::FromSeconds(static_cast<double>(t - eventStartTimeSeconds_));
  Info(std::string(what) + engine::Format("{0}:{1}:{2}:{3}:{4}", offset.Days(), offset.Hours(), offset.Minutes(),
                                          offset.Seconds(), offset.Milliseconds()));
}

void FlScheduler::Schedule() {
  if (!isInitialized_) return;
  flDataStore_.SyncLeagueState();
  const bool eventChanged = StoredValue(TimeSlicePref) != eventEndTimeSeconds_;
  Info(engine::Format("IsEventChanged {0}", eventChanged ? "True" : "False"));
  // Without a positive interval there are no slots: nothing is scheduled rather than searching for ever.
  if (notificationTimeIntervalSeconds_ <= 0) {
    engine::Log::Error(std::string(kTag) + "No positive reminder interval; nothing scheduled");
    isNotificationAvailable_ = false;
    return;
  }
  // The end time serves as the event's identity. A new one replaces a slot left over from the
  // event before, which would otherwise be long past and due at once.
  if (eventChanged) {
    VurnPrefAdapter::SetString(TimeSlicePref, std::to_string(eventEndTimeSeconds_));
    VurnPrefAdapter::Save();
    StoreSlot(GetInitialNotificationTime());
    LogSlot("Scheduled ", GetInitialNotificationTime());
  }
  isNotificationAvailable_ = false;
  if (currentTimeSeconds_ < StoredValue(NotificationTimePref)) return;
  isNotificationAvailable_ = true;
  // The slot moves on as soon as it is found due, so a scheduler made again before the next cut
  // reports nothing.
  const int64_t next = GetNextNotificationTime();
  StoreSlot(next);
  LogSlot("Scheduled ", next);
}

// Moves the slot on whether or not it was due, and leaves the availability flag as Schedule set
// it.
void FlScheduler::Postpone() {
  if (!isInitialized_ || notificationTimeIntervalSeconds_ <= 0) return;
  const int64_t next = GetNextNotificationTime();
  StoreSlot(next);
  LogSlot("Postponed ", next);
}

bool FlScheduler::IsNotificationAvailable() const {
  Info(engine::Format("IsNotificationAvailable {0}", isNotificationAvailable_ ? "True" : "False"));
  return isNotificationAvailable_;
}

// Uses the time read at construction and the slot as stored now, so after Schedule it answers for
// the newly booked slot.
bool FlScheduler::IsNotificationTime() const { return currentTimeSeconds_ >= StoredValue(NotificationTimePref); }

int64_t FlScheduler::GetNextNotificationTime() const {
  const int64_t interval = notificationTimeIntervalSeconds_;
  if (interval <= 0) return 0;
  // The first start + k * interval (k >= 1) that lies after now and at least the cooldown ahead, found by
  // division so that an event long past or a tiny interval costs no more than a fresh one.
  const int64_t earliest = currentTimeSeconds_ + std::max<int64_t>(1, coolDownSeconds_);
  const int64_t gap = earliest - eventStartTimeSeconds_;
  // Rounds up to a whole slice: start 600, interval 100, now 750 and cooldown 60 give earliest
  // 810, gap 210, k = 309 / 100 = 3 and slot 900. A clock set back before the start makes the gap
  // negative, and k stays 1.
  const int64_t k = gap <= interval ? 1 : (gap + interval - 1) / interval;
  return eventStartTimeSeconds_ + k * interval;
}

// A slot must lie after now even when the cooldown is 0.
bool FlScheduler::IsTimeValid(int64_t t) const {
  return currentTimeSeconds_ < t && t - currentTimeSeconds_ >= coolDownSeconds_;
}

}  // namespace pruxa
