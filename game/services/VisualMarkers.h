#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonRecord.h"
#include "game/gameplay/pickups/HeelPart.h"

namespace pruxa {

// Authoring data only: which heel pickups stand in for which.
class HeelReplacer : public engine::Component {
  ENGINE_TYPE(HeelReplacer)
 public:
  engine::Ref<HeelPart> OriginalHeel;
  engine::Ref<HeelPart> HeelToReplace;
  engine::Ref<HeelPart> HeelToReplace1;
};

// Marks the showroom character for authoring clean-up; nothing at run time.
class ShowroomCharacterCleaner : public engine::Component {
  ENGINE_TYPE(ShowroomCharacterCleaner)
};

// A per-language word list record.
struct WordAndMean {
  std::string Language;
  std::string Meaning;
};
ENGINE_JSON(WordAndMean, Language, Meaning)

struct Words {
  std::string Key;
  std::vector<WordAndMean> Meanings;
};
ENGINE_JSON(Words, Key, Meanings)

}  // namespace pruxa
