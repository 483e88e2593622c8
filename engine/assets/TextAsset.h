#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// A text file packed with the game (.txt, or .json read as text).
class TextAsset : public Object {
  ENGINE_TYPE(TextAsset)
  TextAsset() = default;
  explicit TextAsset(std::string text) : text_(std::move(text)) {}
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace engine
