#include "game/gameplay/obstacles/DoorColor.h"

namespace pruxa {

int DoorColorSerializer::GetKey(const DoorColor* color) const {
  for (size_t i = 0; i < colors.size(); ++i)
    if (color && colors[i].Get() == color) return static_cast<int>(i);
  return -1;
}

DoorColor* DoorColorSerializer::GetColor(int key) const {
  if (colors.empty()) return nullptr;
  // Keys come from level data: anything outside the table reads as the first colour.
  if (key < 0 || static_cast<size_t>(key) >= colors.size()) return colors.front().Get();
  return colors[key].Get();
}

}  // namespace pruxa
