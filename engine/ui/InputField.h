#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

// A one-line text entry. A click focuses it; while focused it takes typed text, Backspace and Return (which
// ends the edit), and losing the selection ends the edit too. The placeholder shows while the text is empty.
class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler, public IUpdateSelectedHandler {
  ENGINE_TYPE(InputField)
  InputField() = default;
  InputField(const InputField& o)
      : Selectable(o), IPointerClickHandler(o), IDeselectHandler(o), IUpdateSelectedHandler(o), text_(o.text_),
        textComponent_(o.textComponent_), placeholder_(o.placeholder_), characterLimit_(o.characterLimit_) {}

  const std::string& text() const { return text_; }
  void SetText(std::string t);
  void SetTextWithoutNotify(std::string t);
  Text* TextComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* t);
  Graphic* Placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* g);
  // Code points; 0 = no limit.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int n);
  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  void OnPointerClick(PointerEventData&) override;
  void OnDeselect() override { DeactivateInputField(); }
  void OnUpdateSelected() override;
  void OnDisable() override;

 private:
  void Set(std::string t, bool notify);
  void Show();

  std::string text_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  int characterLimit_ = 0;
  bool focused_ = false;
};

}  // namespace engine
