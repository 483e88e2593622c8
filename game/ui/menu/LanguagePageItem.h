#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CellView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace pruxa {

// One row of the language page: the language's name and a tick on the chosen row.
class LanguagePageItem : public engine::CellView {
  ENGINE_TYPE(LanguagePageItem)
 public:
  engine::Ref<engine::Text> Language;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Tick;
  // The language's flag beside its name; languages without one of their own show `DefaultFlag`.
  engine::Ref<engine::Image> Flag;
  std::map<std::string, engine::Ref<engine::Sprite>> Flags;
  engine::Ref<engine::Sprite> DefaultFlag;

  void Initialize(const std::string& language, const std::string& activeLanguage,
                  std::function<void(const std::string&)> action);
  void CloseTick();
  void OnEnable() override;
  void OnDisable() override;
  bool Ticked() const;

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
