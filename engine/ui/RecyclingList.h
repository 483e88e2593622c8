#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CellView.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class RecyclingList;

// What a recycling list shows: how many cells, each one's size along the list, and a view for a cell.
struct IRecyclingListSource {
  virtual ~IRecyclingListSource() = default;
  virtual int CellCount(RecyclingList& list) = 0;
  virtual float CellSize(RecyclingList& list, int dataIndex) = 0;
  virtual CellView* GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

enum class ListOrientation { Vertical, Horizontal };
enum class ListTween { Immediate, Linear, InSine, OutSine, InOutSine, OutCubic };
enum class LoopJump { Closest, Up, Down };

// A long list on a ScrollRect that keeps views only for the cells in sight, reusing the views of cells that
// scrolled away. Scroll position 0 is the top (left); the content is sized to every cell plus spacing and padding.
class RecyclingList : public Component {
  ENGINE_TYPE(RecyclingList)
  RecyclingList() = default;
  RecyclingList(const RecyclingList& o);

  ListOrientation Orientation() const { return orientation_; }
  void SetOrientation(ListOrientation o) { orientation_ = o; }
  float Spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  float PaddingStart() const { return paddingStart_; }
  void SetPaddingStart(float p) { paddingStart_ = p; }
  float PaddingEnd() const { return paddingEnd_; }
  void SetPaddingEnd(float p) { paddingEnd_ = p; }
  // Paged lists: once a drag ends and the speed falls below the threshold, jump to the cell under the watch offset.
  bool Snapping() const { return snapping_; }
  void SetSnapping(bool v) { snapping_ = v; }
  float SnapVelocityThreshold() const { return snapThreshold_; }
  void SetSnapVelocityThreshold(float v) { snapThreshold_ = v; }
  float SnapWatchOffset() const { return snapWatchOffset_; }
  void SetSnapWatchOffset(float v) { snapWatchOffset_ = v; }
  float SnapJumpToOffset() const { return snapJumpToOffset_; }
  void SetSnapJumpToOffset(float v) { snapJumpToOffset_ = v; }
  float SnapCellCenterOffset() const { return snapCellCenterOffset_; }
  void SetSnapCellCenterOffset(float v) { snapCellCenterOffset_ = v; }
  ListTween SnapTweenType() const { return snapTween_; }
  void SetSnapTweenType(ListTween t) { snapTween_ = t; }
  float SnapTweenTime() const { return snapTweenTime_; }
  void SetSnapTweenTime(float t) { snapTweenTime_ = t; }

  ScrollRect* scrollRect() const;
  void SetSource(IRecyclingListSource* source);
  // Detaches the source and the Scrolled listeners.
  void ClearSource();
  // Pools every view, asks the count and sizes again, puts the position at factor × ScrollSize and rebuilds.
  void ReloadData(float scrollPositionFactor = 0);
  // A pooled view of that template, else a new copy of it under the content.
  CellView* GetCellView(const Template& templ);
  CellView* GetCellView(const CellView& templ);

  float ScrollPosition() const { return position_; }
  void SetScrollPosition(float p);
  float ScrollSize() const;
  float NormalizedScrollPosition() const;
  int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
  int StartDataIndex() const;
  int EndDataIndex() const;
  CellView* GetCellViewAtDataIndex(int dataIndex) const;
  void RefreshActiveCellViews();
  float ViewportSize() const;
  // Start of the cell along the list, padding included.
  float CellStart(int dataIndex) const;

  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                       ListTween tween = ListTween::Immediate, float tweenTime = 0,
                       std::function<void()> onComplete = {}, LoopJump loop = LoopJump::Closest);

  Event<RecyclingList&, Vector2, float> Scrolled;
  Event<CellView&> CellViewVisibilityChanged;

  void OnEnable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void Hook();
  void OnScrollChanged(Vector2 normalized);
  float ContentSize() const;
  void SizeContent();
  void PlaceContent();
  void Refresh();
  void Recycle(CellView& view);
  void PoolAll();
  void Place(CellView& view, int dataIndex);
  CellView* TakePooled(const std::string& id);

  ListOrientation orientation_ = ListOrientation::Vertical;
  float spacing_ = 0, paddingStart_ = 0, paddingEnd_ = 0;
  bool snapping_ = false;
  float snapThreshold_ = 100, snapWatchOffset_ = 0.5f, snapJumpToOffset_ = 0.5f, snapCellCenterOffset_ = 0.5f;
  ListTween snapTween_ = ListTween::Immediate;
  float snapTweenTime_ = 0;
  bool snapArmed_ = false;

  Ref<IRecyclingListSource> source_;
  std::vector<float> sizes_;
  std::vector<float> starts_;
  float position_ = 0;
  std::map<int, Ref<CellView>> active_;
  std::map<std::string, std::vector<Ref<CellView>>> pool_;
  std::map<std::string, std::string> templateIds_;  // template name -> identifier of its views
  Ref<ScrollRect> hooked_;
  bool warnedNoView_ = false;
  Tween jump_;
};

}  // namespace engine
