/*
 * Bare components that store values behind getter and setter pairs, so a tween's writes can be
 * read back without real rendering, sound or physics. Every setter writes its public field at
 * once, with no clamping and no change event, so a test can also set a start value or read a
 * result straight from the field.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::test {

// Stand-ins with the accessors the tween helpers look for.
class FakeGroup : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }
  float alpha = 1;
};

class FakeSource : public Component {
 public:
  float Volume() const { return volume; }
  void SetVolume(float v) { volume = v; }
  float volume = 1;
};

class FakeGraphic : public Component {
 public:
  engine::Color color() const { return c; }
  void SetColor(engine::Color v) { c = v; }
  engine::Color c = engine::Color::White();
};

// Moves land at the next physics step, as a body's do; the test reads the requested pose.
class FakeBody : public Component {
 public:
  Vector3 Position() const { return position; }
  // Counts each position request, even one that repeats the same pose; MoveRotation leaves the
  // count alone.
  void MovePosition(Vector3 p) { position = p; ++moves; }
  Quaternion Rotation() const { return rotation; }
  void MoveRotation(Quaternion q) { rotation = q; }
  Vector3 position;
  Quaternion rotation = Quaternion::Identity();
  int moves = 0;
};

class FakeRect : public Component {
 public:
  Vector2 AnchoredPosition() const { return anchored; }
  void SetAnchoredPosition(Vector2 v) { anchored = v; }
  Vector2 SizeDelta() const { return size; }
  void SetSizeDelta(Vector2 v) { size = v; }
  float FillAmount() const { return fill; }
  void SetFillAmount(float f) { fill = f; }
  Vector2 anchored, size;
  float fill = 0;
};

}  // namespace engine::test
