/*
 * Finds an element's looks by a linear search of the loaded list, where the first match wins. The
 * result points into that list and is not a copy; a list that fails to load logs the same error as
 * an unknown element.
 */
#include "game/economy/directsales/DSLookList.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace pruxa {

const DSLook* DSLookList::Find(std::string_view element) {
  engine::Resources::RegisterDataType<DSLookList>();
  const DSLookList* list = engine::Resources::Load<DSLookList>(kPath);
  if (list)
    for (const DSLook& look : list->Looks)
      if (look.Element == element) return &look;
  engine::Log::Error("No campaign look for " + std::string(element));
  return nullptr;
}

}  // namespace pruxa
