/*
 * Keeps a list of text layers and writes the same string to each. Awake collects the active
 * layers; SetText fills the list itself if it is still empty.
 */
#include "game/ui/base/ShadowTextComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Culture.h"
#include "game/ui/base/LocalizationHelper.h"

namespace pruxa {

void ShadowTextComponent::Awake() {
  for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>(false)) _allText.push_back(text);
}

void ShadowTextComponent::SetText(const std::string& s, bool isLocalization) {
  // A copy just made (a list's row, still inactive) is filled before its Awake has run.
  if (_allText.empty())
    for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>(true)) _allText.push_back(text);
  if (_allText.empty()) {
    engine::Log::Warning("TextComponent cannot be found.");
    return;
  }
  // Term lookup ignores case, so the capitals matter for unknown terms: "Play" is then written as
  // "PLAY". The literal branch keeps the caller's spelling.
  const std::string term = engine::Culture::ToUpperInvariant(s);
  // Layers are held as Refs, and one that no longer resolves is skipped.
  for (const engine::Ref<engine::Text>& ref : _allText)
    if (engine::Text* text = ref.Get()) {
      if (isLocalization)
        LocalizationHelper::SetTerm(*text, term);
      else
        text->SetText(s);
    }
}

}  // namespace pruxa
