/*
 * Types a sentence into a text piece by piece from a routine. SetText starts TypeSentence, which
 * waits out the delay, records the text, sentence and callbacks in fields, then appends one
 * character or one tag group at a time. OnStop halts that routine and has SetCompletedText write
 * the sentence from those fields, so the fields must stay in step with the running typing.
 */
#include "game/ui/base/TypeText.h"

#include "engine/text/Utf8.h"
#include "game/core/SceneSingleton.h"

namespace pruxa {

namespace {

// The next whole character of `s` from `pos`, which moves past it.
std::string_view NextCharacter(std::string_view s, size_t& pos, char32_t& cp) {
  // UTF-8 characters can take several bytes; cutting at the decoder's position keeps each one
  // whole.
  const size_t start = pos;
  engine::Utf8::Next(s, pos, cp);
  return s.substr(start, pos - start);
}

}  // namespace

void TypeText::Awake() {
  if (!ClaimInstance(this, Instance)) return;
  _duration = engine::Wait::Seconds(0.025f);
  _lineBreakDuration = engine::Wait::Seconds(0.6f);
  _hashtagDuration = engine::Wait::Seconds(0.4f);
}

void TypeText::SetText(engine::Text& text, std::string sentence, float delay, LineBreak onLineBreak,
                       std::function<void()> onEnd) {
  _routine = StartRoutine(TypeSentence(&text, std::move(sentence), delay, std::move(onLineBreak), std::move(onEnd)));
}

// Parameters are taken by value because the routine outlives the call that started it.
engine::Routine TypeText::TypeSentence(engine::Ref<engine::Text> text, std::string sentence, float delay,
                                       LineBreak onLineBreak, std::function<void()> onEnd) {
  co_await engine::Wait::Seconds(delay);
  _text = text;
  _description = sentence;
  _onLineBreak = onLineBreak;
  _onEnd = onEnd;
  if (engine::Text* t = text.Get()) t->SetText("");
  int line = 0;
  bool inGroup = false;
  std::string group;
  int closers = 0;
  for (size_t pos = 0; pos < sentence.size();) {
    char32_t c = 0;
    const std::string_view piece = NextCharacter(sentence, pos, c);
    // Checked ahead of the group test, so a line break inside a tag group also pauses and reports.
    // The callback runs before the break itself is appended.
    if (c == '\n' && onLineBreak) {
      co_await _lineBreakDuration;
      onLineBreak(line++);
    }
    // For "<b>Hi</b>" the first '>' raises closers to 1 and the second one finishes the group, so
    // all nine characters appear in a single step.
    if (c == '<') {
      inGroup = true;
      group += piece;
      continue;
    }
    if (inGroup) {
      // A group closes at its second '>': an opening tag, its content and the closing tag.
      if (c == '>' && closers == 1) {
        closers = 0;
        inGroup = false;
        group += piece;
        AppendFormattedText(text.Get(), group);
        group.clear();
        co_await _hashtagDuration;
        continue;
      }
      if (c == '>') ++closers;
      group += piece;
      continue;
    }
    AppendFormattedText(text.Get(), piece);
    co_await _duration;
  }
  if (onEnd) onEnd();
}

void TypeText::OnStop() {
  if (!_routine) return;
  // Stopped first, so the routine cannot append more pieces after the full sentence.
  _routine.Stop();
  SetCompletedText();
}

void TypeText::SetCompletedText() {
  // Before a typing's delay ends there is no target yet, and a destroyed one takes nothing.
  engine::Text* text = _text.Get();
  if (!text) return;
  text->SetText("");
  int line = 0;
  // Tags need no grouping here, as nothing waits between pieces. Line breaks are still counted
  // from 0 and reported, this time after being appended.
  for (size_t pos = 0; pos < _description.size();) {
    char32_t c = 0;
    AppendFormattedText(text, NextCharacter(_description, pos, c));
    if (c == '\n' && _onLineBreak) _onLineBreak(line++);
  }
  if (_onEnd) _onEnd();
}

void TypeText::AppendFormattedText(engine::Text* text, std::string_view piece) {
  if (text) text->SetText(text->text() + std::string(piece));
}

}  // namespace pruxa
