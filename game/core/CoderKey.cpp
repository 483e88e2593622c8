/*
 * Looks up key tables by object type; the returned pointer aims into CoderKeys and is valid only
 * while that vector stays unchanged.
 */
#include "game/core/CoderKey.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace pruxa {

const CoderKey* CoderKeyList::GetCoderByType(ObjectType type) const {
  for (const CoderKey& c : CoderKeys)
    if (c.Type == type) return &c;
  engine::Log::Error(engine::Format("CoderKey with type {0} is missing in the List", type));
  return CoderKeys.empty() ? nullptr : &CoderKeys.front();
}

}  // namespace pruxa
