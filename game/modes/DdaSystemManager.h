#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/modes/dda/DdaData.h"
#include "game/modes/dda/ILevelAdjuster.h"

namespace pruxa {

// Dynamic difficulty: measures the first standard levels and, from a configured level on, swaps the normal
// level order for the first segment whose limiter the measure is below, for good.
class DdaSystemManager : public engine::Component {
  ENGINE_TYPE(DdaSystemManager)
 public:
  static constexpr const char* Path = "DDA/Default";
  static constexpr const char* LiveSegment = "LiveSegment";
  static inline engine::Ref<DdaSystemManager> Instance;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // At start-up: the decided segment's order again. Returns whether a segment replaced the played list.
  bool CheckLiveSegment();
  void AddHeelRatio(float ratio);
  void DecideSegment();
  void ChangeLevelList(std::vector<int>& segmentLevelList);
  void ApplyAdjustment(DdaSegment& segment);
  void SendFinishedEvent(const DdaSegment& segment, float percentage);
  void InitializeRemote();
  void InitializeAdjuster();
  void Initialize();
  void UnSubscribe();
  // Writes a sample configuration to the log.
  void GenerateJson();

  const DdaData& Data() const { return _data; }
  ILevelAdjuster* Adjuster() const { return _levelAdjuster.get(); }

 private:
  DdaData _data;
  std::unique_ptr<ILevelAdjuster> _levelAdjuster;
  engine::Subscription completed_{}, skipped_{};
};

}  // namespace pruxa
