#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// The first scene's loader screen: starts the analytics client and moves on to the splash scene once the
// open exchange has ended.
class QuilmUI : public engine::Component {
  ENGINE_TYPE(QuilmUI)
 public:
  static constexpr int kSplashSceneIndex = 1;

  engine::Ref<engine::GameObject> Loader;

  void Start() override;

 private:
  void OnInitialized();
  void OnOpen(bool gdprRequired);
  void OnRemoteConfigLoaded();
};

}  // namespace pruxa
