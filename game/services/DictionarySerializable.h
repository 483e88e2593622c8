#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace pruxa {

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

// A word list with meanings per language.
struct DictionarySerializable {
  std::vector<Words> WordList;

  // Some word's key equals `key`, exactly or ignoring case.
  bool Contains(std::string_view key) const;
  // The first word has a meaning in exactly that language.
  bool ContainsLanguage(std::string_view language) const;
};
ENGINE_JSON(DictionarySerializable, WordList)

}  // namespace pruxa
