#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// One visible cell of a recycling list; the list sets the indices, pools views by CellIdentifier.
class CellView : public Component {
  ENGINE_TYPE(CellView)
  int DataIndex = -1;
  int CellIndex = -1;
  std::string CellIdentifier;
  bool Active = false;  // shown by its list now
  virtual void RefreshCellView() {}
};

}  // namespace engine
