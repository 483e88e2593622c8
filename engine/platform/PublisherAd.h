#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AdKind { Rewarded, Interstitial };

struct AdReward {
  std::string type;
  int amount = 0;
};

// What a rewarded ad reports to whoever listens at the time it is shown. Empty members are skipped.
struct RewardedAdListener {
  std::function<void()> onStarted;
  std::function<void(const std::vector<AdReward>&)> onComplete;
  std::function<void()> onCancel;
  std::function<void(int code, const std::string& message)> onError;
};

struct InterstitialAdListener {
  std::function<void(int code, const std::string& message)> onError;
  std::function<void()> onShown;
  std::function<void()> onClicked;
  std::function<void()> onClosed;
};

// An ad object handed out by the publisher SDK stand-in in its ready report.
class PublisherAd {
 public:
  PublisherAd(int id, AdKind kind) : id_(id), kind_(kind) {}
  virtual ~PublisherAd() = default;
  int Id() const { return id_; }
  AdKind Kind() const { return kind_; }
  const std::string& MediationAdapterClassName() const { return adapter_; }
  int Shows() const { return shows_; }
  // Outcomes go to the listener set at this moment; with none, nothing is reported.
  virtual void Show() = 0;

 protected:
  void CountShow() { ++shows_; }

 private:
  int id_;
  AdKind kind_;
  std::string adapter_ = "stand-in";
  int shows_ = 0;
};

class RewardedVideoAd final : public PublisherAd {
 public:
  explicit RewardedVideoAd(int id) : PublisherAd(id, AdKind::Rewarded) {}
  void Show() override;
  void SetListener(RewardedAdListener listener);
  void SetRewards(std::vector<AdReward> rewards);
  const std::vector<AdReward>& Rewards() const { return rewards_; }
  bool HasListener() const { return hasListener_; }

 private:
  friend class PublisherSdk;
  RewardedAdListener listener_;
  bool hasListener_ = false;
  std::vector<AdReward> rewards_;
};

class InterstitialAd final : public PublisherAd {
 public:
  explicit InterstitialAd(int id) : PublisherAd(id, AdKind::Interstitial) {}
  void Show() override;
  void SetListener(InterstitialAdListener listener);
  bool HasListener() const { return hasListener_; }

 private:
  friend class PublisherSdk;
  InterstitialAdListener listener_;
  bool hasListener_ = false;
};

}  // namespace engine
