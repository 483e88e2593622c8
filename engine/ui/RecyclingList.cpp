/*
 * Shows a long list with only as many cell views as the viewport needs, reusing those that scroll
 * out. ReloadData asks the source for a count and sizes and turns them into start offsets; it must
 * run before the list has any cells to show. From then on each change of position, whether from
 * scroll input, SetScrollPosition or a tweened jump, ends in Refresh, which recycles cells outside
 * the visible range and asks the source for the missing ones. Position is the distance scrolled
 * from the start of the content, growing towards later cells on both orientations.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {
Ease EaseOf(ListTween t) {
  switch (t) {
    case ListTween::InSine: return Ease::InSine;
    case ListTween::OutSine: return Ease::OutSine;
    case ListTween::InOutSine: return Ease::InOutSine;
    case ListTween::OutCubic: return Ease::OutCubic;
    default: return Ease::Linear;
  }
}
}  // namespace

// Only settings are copied. The source, scroll subscription, cell sizes, active cells and pool
// belong to one instance and start out fresh in the copy.
RecyclingList::RecyclingList(const RecyclingList& o)
    : Component(o), orientation_(o.orientation_), spacing_(o.spacing_), paddingStart_(o.paddingStart_),
      paddingEnd_(o.paddingEnd_), snapping_(o.snapping_), snapThreshold_(o.snapThreshold_),
      snapWatchOffset_(o.snapWatchOffset_), snapJumpToOffset_(o.snapJumpToOffset_),
      snapCellCenterOffset_(o.snapCellCenterOffset_), snapTween_(o.snapTween_), snapTweenTime_(o.snapTweenTime_) {}

ScrollRect* RecyclingList::scrollRect() const { return GetComponent<ScrollRect>(); }

void RecyclingList::Hook() {
  ScrollRect* sr = scrollRect();
  // Runs from both OnEnable and SetSource, so this test keeps the same scroll rect from being
  // subscribed to twice.
  if (!sr || hooked_.Get() == sr) return;
  sr->onValueChanged.Add(this, &RecyclingList::OnScrollChanged);
  hooked_ = sr;
}

void RecyclingList::OnEnable() { Hook(); }

void RecyclingList::OnDestroy() {
  if (ScrollRect* sr = hooked_.Get()) sr->onValueChanged.Remove(this, &RecyclingList::OnScrollChanged);
  // The tween's callbacks capture this list, so it has to end with it.
  jump_.Kill();
}

void RecyclingList::SetSource(IRecyclingListSource* source) {
  source_ = source;
  Hook();
}

void RecyclingList::ClearSource() {
  // Listeners to Scrolled are dropped together with the source. Cells already on show are not
  // recycled here.
  source_ = nullptr;
  Scrolled.Clear();
}

float RecyclingList::ViewportSize() const {
  RectTransform* view = nullptr;
  if (ScrollRect* sr = scrollRect()) view = sr->Viewport();
  // Without a viewport the list's own rect serves as the visible area.
  if (!view) view = dynamic_cast<RectTransform*>(transform());
  if (!view) return 0;
  Vector2 size = view->Size();
  return orientation_ == ListOrientation::Vertical ? size.y : size.x;
}

float RecyclingList::ContentSize() const {
  float total = paddingStart_ + paddingEnd_;
  for (float s : sizes_) total += s;
  // Spacing lies between cells only: three cells of 50 with spacing 10 and padding 5 at each end
  // make 150 + 20 + 10 = 180.
  if (!sizes_.empty()) total += spacing_ * static_cast<float>(sizes_.size() - 1);
  return total;
}

float RecyclingList::ScrollSize() const { return std::max(0.0f, ContentSize() - ViewportSize()); }

float RecyclingList::NormalizedScrollPosition() const {
  float size = ScrollSize();
  // Content that fits the viewport has nothing to scroll, and the test also avoids dividing by
  // zero.
  return size > 0 ? position_ / size : 0;
}

float RecyclingList::CellStart(int dataIndex) const {
  if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0;
  return starts_[dataIndex];
}

void RecyclingList::SizeContent() {
  ScrollRect* sr = scrollRect();
  RectTransform* content = sr ? sr->Content() : nullptr;
  if (!content) return;
  float size = ContentSize();
  if (orientation_ == ListOrientation::Vertical) {
    // Stretched across the width and pinned to the top edge by a top-left pivot, so an anchored y
    // of 0 is the start of the list. PlaceContent and OnScrollChanged rely on this.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, size});
  } else {
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0});
    content->SetSizeDelta({size, 0});
  }
}

void RecyclingList::PlaceContent() {
  ScrollRect* sr = scrollRect();
  RectTransform* content = sr ? sr->Content() : nullptr;
  if (!content) return;
  // Moved directly, not through the scroll rect: this is the list's own move, not scroll input.
  content->SetAnchoredPosition(orientation_ == ListOrientation::Vertical ? Vector2{0, position_} : Vector2{-position_, 0});
}

// Takes the position from where the content really is; the normalized value is only passed on to
// listeners.
void RecyclingList::OnScrollChanged(Vector2 normalized) {
  ScrollRect* sr = scrollRect();
  RectTransform* content = sr ? sr->Content() : nullptr;
  if (!content) return;
  Vector2 p = content->AnchoredPosition();
  position_ = orientation_ == ListOrientation::Vertical ? p.y : -p.x;
  // Only a drag arms snapping, so a move made by code or by the snap itself does not start another
  // one.
  if (sr->Dragging()) snapArmed_ = snapping_;
  Refresh();
  Scrolled.Raise(*this, normalized, position_);
}

void RecyclingList::SetScrollPosition(float p) {
  if (!std::isfinite(p)) return;
  // Unlike scroll input, which may carry the content past its ends, a position set here stays
  // between 0 and ScrollSize.
  position_ = std::clamp(p, 0.0f, ScrollSize());
  PlaceContent();
  Refresh();
  ScrollRect* sr = scrollRect();
  Scrolled.Raise(*this, sr ? sr->NormalizedPosition() : Vector2{0, 0}, position_);
}

void RecyclingList::Recycle(CellView& view) {
  // State is updated and the view pooled before the event, so a handler sees it as already
  // inactive.
  view.Active = false;
  view.gameObject()->SetActive(false);
  pool_[view.CellIdentifier].push_back(&view);
  CellViewVisibilityChanged.Raise(view);
}

void RecyclingList::PoolAll() {
  // The map is emptied first because Recycle raises an event whose handlers may call back into the
  // list. The clear is needed since a moved-from map has no guaranteed content.
  auto active = std::move(active_);
  active_.clear();
  for (auto& [index, ref] : active)
    if (CellView* v = ref.Get(); v && !v->IsPendingDestroy()) Recycle(*v);
}

CellView* RecyclingList::TakePooled(const std::string& id) {
  auto it = pool_.find(id);
  if (it == pool_.end()) return nullptr;
  // Pooled views may have been destroyed meanwhile; dead entries are thrown away until a live one
  // turns up.
  while (!it->second.empty()) {
    Ref<CellView> ref = it->second.back();
    it->second.pop_back();
    if (CellView* v = ref.Get(); v && !v->IsPendingDestroy()) return v;
  }
  return nullptr;
}

CellView* RecyclingList::GetCellView(const Template& templ) {
  // The pool is keyed by cell identifier, which may differ from the template's name. The first
  // instance made from a template records its identifier, and later calls find the pool through
  // it.
  auto known = templateIds_.find(templ.name);
  if (CellView* v = TakePooled(known != templateIds_.end() ? known->second : templ.name)) return v;
  ScrollRect* sr = scrollRect();
  Transform* parent = sr && sr->Content() ? static_cast<Transform*>(sr->Content()) : transform();
  GameObject* go = Instantiate(templ, parent);
  CellView* view = go->GetComponent<CellView>();
  if (!view) {
    Log::Error("The cell template \"" + templ.name + "\" has no CellView", gameObject()->Name());
    Destroy(*go);
    return nullptr;
  }
  // An identifier set by the template is kept; the name only fills an empty one.
  if (view->CellIdentifier.empty()) view->CellIdentifier = templ.name;
  templateIds_[templ.name] = view->CellIdentifier;
  return view;
}

CellView* RecyclingList::GetCellView(const CellView& templ) {
  std::string id = templ.CellIdentifier.empty() ? templ.gameObject()->Name() : templ.CellIdentifier;
  if (CellView* v = TakePooled(id)) return v;
  ScrollRect* sr = scrollRect();
  Transform* parent = sr && sr->Content() ? static_cast<Transform*>(sr->Content()) : transform();
  GameObject* go = Instantiate(*templ.gameObject(), parent);
  CellView* view = go->GetComponent<CellView>();
  // The copy gets the same id that was used for the lookup, so once recycled it is found again.
  if (view) view->CellIdentifier = id;
  return view;
}

void RecyclingList::Place(CellView& view, int i) {
  ScrollRect* sr = scrollRect();
  RectTransform* content = sr ? sr->Content() : nullptr;
  Transform* t = view.transform();
  if (content && t->Parent() != content) t->SetParent(content, false);
  float start = starts_[i], size = sizes_[i];
  if (auto* rt = dynamic_cast<RectTransform*>(t)) {
    Vector2 pivot = rt->Pivot();
    if (orientation_ == ListOrientation::Vertical) {
      rt->SetAnchors({0, 1}, {1, 1});
      rt->SetSizeDelta({0, size});
      // The anchored position refers to the pivot, not the top edge. A cell starting at 60 with
      // size 40 goes to -60 with pivot y 1, and to -80 with pivot y 0.5.
      rt->SetAnchoredPosition({0, -start - size * (1 - pivot.y)});
    } else {
      rt->SetAnchors({0, 0}, {0, 1});
      rt->SetSizeDelta({size, 0});
      rt->SetAnchoredPosition({start + size * pivot.x, 0});
    }
  }
  view.gameObject()->SetActive(true);
  view.DataIndex = i;
  view.CellIndex = i;
  view.Active = true;
}

void RecyclingList::Refresh() {
  int n = NumberOfCells();
  float viewport = ViewportSize();
  // This empty range stays when there are no cells or no viewport, so every active cell is
  // recycled below.
  int first = 0, last = -1;
  if (n > 0 && viewport > 0) {
    // Take starts 0, 60, 120, sizes of 50, position 55 and a viewport of 100. The search finds
    // cell 0, which ends at 50 and is passed over, so first is 1; cell 2 starts before 155, so
    // last is 2.
    float lo = position_, hi = position_ + viewport;
    // First cell ending after lo, then every cell starting before hi.
    first = static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), lo) - starts_.begin()) - 1;
    // Inside the leading padding no cell starts at or before lo, and the search gives -1.
    first = std::max(first, 0);
    while (first < n && starts_[first] + sizes_[first] <= lo) ++first;
    last = first - 1;
    while (last + 1 < n && starts_[last + 1] < hi) ++last;
  }
  for (auto it = active_.begin(); it != active_.end();) {
    CellView* v = it->second.Get();
    if (!v || v->IsPendingDestroy()) {
      it = active_.erase(it);
    } else if (it->first < first || it->first > last) {
      // The entry goes before Recycle raises its event, so handlers do not find the cell among the
      // active ones.
      it = active_.erase(it);
      Recycle(*v);
    } else {
      ++it;
    }
  }
  IRecyclingListSource* source = source_.Get();
  if (!source) return;
  // Bounds are read again each step: a source may reload the list from inside GetCellView.
  for (int i = first; i <= last && i < NumberOfCells(); ++i) {
    // A cell that stayed in view keeps its view and is not requested again.
    if (active_.count(i)) continue;
    CellView* view = nullptr;
    // An exception from the source is logged and handled like a missing view, so the remaining
    // cells still get their turn.
    try {
      view = source->GetCellView(*this, i, i);
    } catch (const std::exception& e) {
      Log::Exception(e, gameObject()->Name());
    }
    // The source may have shortened the list during the call, and Place would then index past the
    // end of the offsets.
    if (i >= NumberOfCells()) break;
    if (!view || view->IsPendingDestroy()) {
      if (!warnedNoView_) Log::Warning("The list's source gave no cell view", gameObject()->Name());
      // Refresh runs on every scroll step, so the warning is given once rather than flooding the
      // log.
      warnedNoView_ = true;
      continue;
    }
    Place(*view, i);
    // Recorded before the event, so a handler can already find the view by its index.
    active_[i] = view;
    CellViewVisibilityChanged.Raise(*view);
  }
}

void RecyclingList::ReloadData(float factor) {
  // A running jump aims at an offset worked out from the old sizes.
  jump_.Kill();
  PoolAll();
  sizes_.clear();
  starts_.clear();
  if (IRecyclingListSource* source = source_.Get()) {
    int n = std::max(0, source->CellCount(*this));
    float pos = paddingStart_;
    for (int i = 0; i < n; ++i) {
      float s = source->CellSize(*this, i);
      // A bad size counts as 0, which keeps NaN out of every later offset and out of the total.
      if (!std::isfinite(s) || s < 0) s = 0;
      sizes_.push_back(s);
      // With padding 5, spacing 10 and sizes 50 and 30, the starts are 5 and 65.
      starts_.push_back(pos);
      pos += s + spacing_;
    }
  }
  SizeContent();
  // The factor is a share of the scroll range, 0 for the start and 1 for the end; a non-finite one
  // means the start.
  position_ = std::clamp(std::isfinite(factor) ? factor : 0.0f, 0.0f, 1.0f) * ScrollSize();
  PlaceContent();
  Refresh();
}

// Active cells are ordered by data index, so the first and last keys bound what is shown; -1 means
// nothing is.
int RecyclingList::StartDataIndex() const { return active_.empty() ? -1 : active_.begin()->first; }
int RecyclingList::EndDataIndex() const { return active_.empty() ? -1 : active_.rbegin()->first; }

CellView* RecyclingList::GetCellViewAtDataIndex(int dataIndex) const {
  auto it = active_.find(dataIndex);
  return it == active_.end() ? nullptr : it->second.Get();
}

void RecyclingList::RefreshActiveCellViews() {
  for (auto& [index, ref] : active_)
    if (CellView* v = ref.Get()) v->RefreshCellView();
}

void RecyclingList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                    ListTween tween, float tweenTime, std::function<void()> onComplete, LoopJump) {
  jump_.Kill();
  int n = NumberOfCells();
  float target = 0;
  if (n > 0) {
    int i = std::clamp(dataIndex, 0, n - 1);
    // Offsets are shares of the viewport and of the cell. For a cell at 100 of size 40 in a
    // viewport of 200, 0.5 and 0.5 give 100 - 100 + 20 = 20, which centres it; useSpacing with
    // spacing 10 makes that 10.
    target = starts_[i] - (useSpacing && i > 0 ? spacing_ : 0) - scrollerOffset * ViewportSize() + cellOffset * sizes_[i];
  }
  if (!std::isfinite(target)) target = 0;
  target = std::clamp(target, 0.0f, ScrollSize());
  // Leftover inertia would otherwise keep pulling the content away from the target.
  if (ScrollRect* sr = scrollRect()) sr->StopMovement();
  // Written as a negation so that a NaN time also jumps at once.
  if (tween == ListTween::Immediate || !(tweenTime > 0)) {
    SetScrollPosition(target);
    if (onComplete) onComplete();
    return;
  }
  // Each tween step goes through SetScrollPosition, so cells are recycled and Scrolled is raised
  // all along the way.
  jump_ = Tweens::To<float>([this] { return position_; }, [this](float v) { SetScrollPosition(v); }, target, tweenTime)
              .SetEase(EaseOf(tween))
              .SetTarget(*this);
  if (onComplete) jump_.OnComplete(std::move(onComplete));
}

void RecyclingList::LateUpdate() {
  ScrollRect* sr = scrollRect();
  if (!snapping_ || !snapArmed_ || !sr || sr->Dragging() || NumberOfCells() == 0) return;
  Vector2 v = sr->Velocity();
  float speed = std::fabs(orientation_ == ListOrientation::Vertical ? v.y : v.x);
  // Waits for inertia to die down; the snap stays armed and is tried again next frame.
  if (speed >= snapThreshold_) return;
  // Disarmed before the jump, so one drag leads to one snap.
  snapArmed_ = false;
  float watch = position_ + snapWatchOffset_ * ViewportSize();
  // Picks the last cell starting at or before the watched point, so a point in the gap after a
  // cell still belongs to that cell.
  int i = static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), watch) - starts_.begin()) - 1;
  // The clamp turns the -1 found inside the leading padding into the first cell.
  JumpToDataIndex(std::clamp(i, 0, NumberOfCells() - 1), snapJumpToOffset_, snapCellCenterOffset_, true, snapTween_,
                  snapTweenTime_);
}

}  // namespace engine
