#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace pruxa {

// Writes one text into a stack of shadow copies: the texts on its object and its active children.
class ShadowTextComponent : public engine::Component {
  ENGINE_TYPE(ShadowTextComponent)
 public:
  void Awake() override;
  // With `isLocalization`, the upper-cased text as a term on every layer; otherwise the literal.
  void SetText(const std::string& s, bool isLocalization);

 private:
  std::vector<engine::Ref<engine::Text>> _allText;
};

}  // namespace pruxa
