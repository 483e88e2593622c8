/*
 * Measures a grid of equal cells and places the children in it. Columns and Rows turn the child
 * count into cells per axis, which MinSize and PreferredSize multiply out into sizes.
 * PlaceChildren counts again from the actual rect and gives each child a position and the cell
 * size. A flexible grid's Rows reads the current width, so the width must be settled before the
 * height is asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Rounds up: 7 children in rows of 3 need 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 s) {
  if (!std::isfinite(s.x) || !std::isfinite(s.y)) return;
  cellSize_ = Vector2::Max(s, {0, 0});
  Changed();
}
void GridLayoutGroup::SetSpacing(Vector2 s) {
  if (!std::isfinite(s.x) || !std::isfinite(s.y)) return;
  spacing_ = s;
  Changed();
}

int GridLayoutGroup::Columns(int n, bool forMin) const {
  switch (constraint_) {
    case GridConstraint::FixedColumnCount: return constraintCount_;
    case GridConstraint::FixedRowCount: return CeilDiv(n, constraintCount_);
    // A flexible grid can shrink to one column but prefers a near square: 10 children ask for 4
    // columns.
    default: return forMin ? 1 : static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  }
}

// Rows for the current width (flexible grids wrap at it).
int GridLayoutGroup::Rows(int n) const {
  if (constraint_ == GridConstraint::FixedColumnCount) return CeilDiv(n, constraintCount_);
  if (constraint_ == GridConstraint::FixedRowCount) return constraintCount_;
  float width = Rect().Size().x;
  float step = cellSize_.x + spacing_.x;
  // A row has one gap fewer than cells, so one spacing is added before dividing: width 320 without
  // padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding error from
  // losing a column that just fits.
  int perRow = step > 0 ? std::max(1, static_cast<int>(std::floor((width - PaddingOn(0) + spacing_.x + 0.001f) / step))) : 1;
  return CeilDiv(n, perRow);
}

float GridLayoutGroup::MinSize(int axis) const {
  int n = static_cast<int>(LayoutChildren().size());
  int count = axis == 0 ? Columns(n, true) : Rows(n);
  return PaddingOn(axis) + std::max(0, count) * cellSize_[axis] + std::max(0, count - 1) * spacing_[axis];
}

float GridLayoutGroup::PreferredSize(int axis) const {
  int n = static_cast<int>(LayoutChildren().size());
  int count = axis == 0 ? Columns(n, false) : Rows(n);
  return PaddingOn(axis) + std::max(0, count) * cellSize_[axis] + std::max(0, count - 1) * spacing_[axis];
}

void GridLayoutGroup::PlaceChildren() {
  auto children = LayoutChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  Vector2 size = Rect().Size();
  int cellsX = 1, cellsY = 1;
  auto fit = [&](int axis) {
    float step = cellSize_[axis] + spacing_[axis];
    return step > 0 ? std::max(1, static_cast<int>(std::floor((size[axis] - PaddingOn(axis) + spacing_[axis] + 0.001f) / step))) : 1;
  };
  if (constraint_ == GridConstraint::FixedColumnCount) {
    cellsX = constraintCount_;
    cellsY = CeilDiv(n, cellsX);
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    cellsY = constraintCount_;
    cellsX = CeilDiv(n, cellsY);
  } else {
    cellsX = fit(0);
    cellsY = fit(1);
  }
  int perRow = std::max(1, cellsX);
  // Alignment counts occupied cells only: 2 children in a grid with room for 5 columns are aligned
  // as a block of 2.
  int usedX = std::clamp(cellsX, 1, n);
  int usedY = std::clamp(cellsY, 1, std::max(1, CeilDiv(n, perRow)));
  Vector2 required{usedX * cellSize_.x + (usedX - 1) * spacing_.x, usedY * cellSize_.y + (usedY - 1) * spacing_.y};
  Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int x = i % perRow, y = i / perRow;
    SetChildAlongAxis(*children[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
    SetChildAlongAxis(*children[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
  }
}

}  // namespace engine
