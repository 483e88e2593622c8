#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The name-entry panel opened before the first league board: a typed name, or the placeholder name when the
// player closes it, becomes the profile's name.
class PlayerInfoUiController : public UiController {
  ENGINE_TYPE(PlayerInfoUiController)
 public:
  static constexpr const char* PrefName = "IsUserEnterName";
  static constexpr size_t kMaxNameUnits = 15;

  void Start() override;

  void ShowInfoUi(Action onComplete);
  void ActivateCompleteButton(bool state);
  void SetUserDefaultData();
  bool IsUserEnterName() const;
  void UserEnterName();
  void UpdateText(const engine::InputField& input);
  void OnComplete();
  // Not empty, not only white space, and at most 15 UTF-16 units.
  static bool IsValidName(std::string_view name);

  const std::string& PlaceHolderString() const { return placeHolderString_; }

  engine::Ref<engine::InputField> PlayerInput;
  engine::Ref<engine::Button> CompleteButton, CloseButton;
  engine::Ref<engine::Text> PlaceHolderText;

 private:
  void OnClose();

  std::string userName_;
  std::string placeHolderString_;
  Action onComplete_;
};

}  // namespace pruxa
