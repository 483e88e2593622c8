#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace pruxa {

// Dragging the showroom model round in the simplified layout: a drag turns her, a release swings her on a
// little, 3 s untouched start the turntable, and the first touch of the game closes the drag hints for good.
class ShowRoomManuelRotation : public engine::Component {
  ENGINE_TYPE(ShowRoomManuelRotation)
 public:
  static constexpr const char* kTag = "[SHOWROOM_ROTATION] ";
  static constexpr float kFollow = 0.3f;        // share of the way to the dragged yaw per physics step
  static constexpr float kSwingDegrees = 20;    // how far a release swings her on
  static constexpr float kSwingSeconds = 0.3f;
  static inline engine::Ref<ShowRoomManuelRotation> Instance;

  // Editor data.
  engine::Ref<engine::GameObject> PreventerBackground;  // blocks touches while drag rotation is off
  float Sense = 1;
  float _waitTime = 3;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void SetEnable(bool flag);
  // Opens the drag hint of a view: 0 body, 1 item, 2 shoe.
  void SetUI(int state);
  void OpenUI(int state);
  void CloseUI();
  void MouseDown();
  void MouseUp();
  // She shows her back.
  void SetCharacterTurnBack();

  int LastHint() const { return lastHint_; }
  bool IsEnabled() const { return _isEnable; }
  bool IsTouching() const { return _onTouch; }
  bool HintsClosedForGood() const { return _isUIClosed; }

 private:
  bool Allowed() const;
  float PointerX() const;

  engine::Ref<engine::Transform> _rotateParent;
  std::vector<engine::Ref<engine::GameObject>> _uiList;
  engine::Ref<engine::Canvas> _canvas;
  bool _isEnable = false;
  bool _onTouch = false;
  bool _isUIClosed = false;
  bool _isRight = false;
  float _rotation = 0;
  float _time = 0;
  float _lastPointerX = 0;
  int lastHint_ = -1;
};

}  // namespace pruxa
