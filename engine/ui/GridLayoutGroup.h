/*
 * Describes a layout group whose cells share one size, with the column or row count left free or
 * fixed. Setters store a value and call Changed; the size queries and PlaceChildren work from the
 * stored values.
 */
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Equal cells filled row by row from the upper left; as many columns as fit unless constrained.
class GridLayoutGroup : public LayoutGroup {
  ENGINE_TYPE(GridLayoutGroup)
  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 s);
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 s);
  GridConstraint Constraint() const { return constraint_; }
  void SetConstraint(GridConstraint c) { constraint_ = c; Changed(); }
  int ConstraintCount() const { return constraintCount_; }
  // Kept at 1 or more, because the row and column counts divide by it.
  void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; Changed(); }

  float MinSize(int axis) const override;
  float PreferredSize(int axis) const override;

 protected:
  void PlaceChildren() override;

 private:
  // forMin makes a difference only to a flexible grid.
  int Columns(int n, bool forMin) const;
  int Rows(int n) const;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
