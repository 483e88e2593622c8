#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace pruxa {

// A typewriter for rich text that shows each tag pair with its content in one step, never half a tag.
class TypeText : public engine::Component {
  ENGINE_TYPE(TypeText)
 public:
  using LineBreak = std::function<void(int)>;

  static inline engine::Ref<TypeText> Instance;

  void Awake() override;

  // `onLineBreak` gets 0, 1, 2, ... at each line break; either callback may be empty.
  void SetText(engine::Text& text, std::string sentence, float delay, LineBreak onLineBreak,
               std::function<void()> onEnd);
  // Ends the last typing at once with the whole sentence (and its callbacks), if a typing was ever started.
  void OnStop();
  void SetCompletedText();
  static void AppendFormattedText(engine::Text* text, std::string_view piece);

 private:
  engine::Routine TypeSentence(engine::Ref<engine::Text> text, std::string sentence, float delay,
                               LineBreak onLineBreak, std::function<void()> onEnd);

  engine::WaitAwaiter _duration, _lineBreakDuration, _hashtagDuration;
  engine::Ref<engine::Text> _text;
  std::string _description;
  std::function<void()> _onEnd;
  LineBreak _onLineBreak;
  engine::RoutineHandle _routine;
};

}  // namespace pruxa
