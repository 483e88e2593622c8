/*
 * Holds an edited string and shows it through a text component and a placeholder. Text changes go
 * through Set, which applies the limit, refreshes the display and then raises onValueChanged.
 * ActivateInputField starts the focus and selects the object, so the event system calls
 * OnUpdateSelected each frame. DeactivateInputField ends it, and the focus flag keeps onEndEdit to
 * one call per edit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {
// Whole code points only: a limit never splits a character; invalid bytes are dropped.
std::string Limit(const std::string& s, int limit) {
  std::string out;
  size_t pos = 0;
  char32_t cp;
  for (int n = 0; pos < s.size() && (limit <= 0 || n < limit);)
    if (Utf8::Next(s, pos, cp)) {
      Utf8::Append(out, cp);
      ++n;
    }
  return out;
}

// Drops the last code point.
void PopCodePoint(std::string& s) {
  // Walks from the start because a character may take several bytes: "a" followed by a two-byte
  // letter is cut from 3 bytes to 1.
  size_t pos = 0, last = 0;
  char32_t cp;
  while (pos < s.size()) {
    last = pos;
    Utf8::Next(s, pos, cp);
  }
  s.resize(last);
}
}  // namespace

void InputField::Set(std::string t, bool notify) {
  t = Limit(t, characterLimit_);
  bool changed = t != text_;
  text_ = std::move(t);
  // Runs before the event, so listeners find the text and its display in step.
  Show();
  if (changed && notify) onValueChanged.Raise(text_);
}

void InputField::SetText(std::string t) { Set(std::move(t), true); }
void InputField::SetTextWithoutNotify(std::string t) { Set(std::move(t), false); }

void InputField::SetTextComponent(Text* t) {
  textComponent_ = t;
  Show();
}
void InputField::SetPlaceholder(Graphic* g) {
  placeholder_ = g;
  Show();
}
void InputField::SetCharacterLimit(int n) {
  characterLimit_ = n < 0 ? 0 : n;
  // Trims the existing text to the new limit and notifies if that shortened it.
  Set(text_, true);
}

void InputField::Show() {
  if (Text* t = textComponent_.Get()) t->SetText(text_);
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused_ = true;
  if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again does not raise it
  // twice.
  focused_ = false;
  onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::OnUpdateSelected() {
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  std::string next = text_;
  if (Input::GetKeyDown(KeyCode::Backspace) && !next.empty()) {
    PopCodePoint(next);
  }
  // Control characters typed in the window are not text.
  for (char ch : Input::InputString())
    if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f) next.push_back(ch);
  // Backspace and typed characters of one frame are merged first, so they cause at most one
  // onValueChanged.
  if (next != text_) Set(next, true);
  if (Input::GetKeyDown(KeyCode::Return)) {
    DeactivateInputField();
    // An onEndEdit listener may already have selected something else, which must not be cleared.
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == gameObject())
      es->SetSelectedGameObject(nullptr);
  }
}

}  // namespace engine
