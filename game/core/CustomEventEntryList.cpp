/*
 * Reads authored special levels through the resource system, registering the data type before the
 * load. Callers get their own copy of the entries, independent of the loaded asset.
 */
#include "game/core/CustomEventEntryList.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace pruxa {

std::vector<CustomEventEntry> CustomEventEntryList::Read(const char* path) {
  engine::Resources::RegisterDataType<CustomEventEntryList>();
  if (const auto* list = engine::Resources::Load<CustomEventEntryList>(path)) return list->Entries;
  engine::Log::Error(
      engine::Format("Special levels {0}.json are missing or do not parse; none of them are offered", path));
  return {};
}

}  // namespace pruxa
