/*
 * Answers lookups in a word list by linear scan; an empty list gives false for both questions.
 */
#include "game/services/DictionarySerializable.h"

#include "engine/text/Culture.h"

namespace pruxa {

bool DictionarySerializable::Contains(std::string_view key) const {
  const std::string lower = engine::Culture::ToLowerInvariant(key);
  for (const Words& word : WordList)
    if (word.Key == key || engine::Culture::ToLowerInvariant(word.Key) == lower) return true;
  return false;
}

// Only the first word is inspected, so a language present solely in later words is not found.
bool DictionarySerializable::ContainsLanguage(std::string_view language) const {
  if (WordList.empty()) return false;
  for (const WordAndMean& meaning : WordList.front().Meanings)
    if (meaning.Language == language) return true;
  return false;
}

}  // namespace pruxa
