#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Vertex-coloured, optionally textured triangles gathered and drawn in one call per texture: particles,
// trails, lines, the sky gradient and every overlay. Needs a current GL context.
class GlBatch {
 public:
  struct Vertex {
    float x, y, z, u, v;
    uint8_t r, g, b, a;
  };

  GlBatch();
  ~GlBatch();
  GlBatch(const GlBatch&) = delete;
  GlBatch& operator=(const GlBatch&) = delete;

  // At the start of each frame: the vertex buffers the last frame drew from are free again.
  void BeginFrame() { nextBuffer_ = 0; }
  // Starts a run in the space `viewProjection` maps to clip space; draws what was pending first.
  void Begin(const Matrix4x4& viewProjection);
  // 0 is plain white; a change draws what was pending.
  void SetTexture(unsigned texture);
  // Corners in order around the quad, each with its colour.
  void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color ca, Color cb, Color cc, Color cd);
  void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) { Quad(a, b, c, d, color, color, color, color); }
  // An axis-aligned rectangle at z 0 (uv 0..1 bottom-up unless given).
  void FillRect(Rect r, Color color);
  void TexturedRect(Rect r, Rect uv, Color color);
  // A quad of any shape with `uv` spread over it: a runs from uv's min corner, b along its x, d along its y.
  void TexturedQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Rect uv, Color color);
  void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector2 ua, Vector2 ub, Vector2 uc, Color color);
  void Flush();
  // A 1x1 white texture, for shaders that always sample.
  unsigned WhiteTexture() const { return white_; }
  // Draw calls and triangles flushed since the last ResetCounts, for frame profiles.
  int Draws() const { return draws_; }
  int64_t Triangles() const { return triangles_; }
  void ResetCounts() { draws_ = 0, triangles_ = 0; }

 private:
  void Push(Vector3 p, Vector2 uv, Color c);

  unsigned program_ = 0, white_ = 0;
  // One vertex array and buffer per draw of a frame: refilling a buffer the frame has drawn from makes a software
  // rasteriser finish everything before it.
  struct Buffer {
    unsigned vao = 0, vbo = 0;
    size_t capacity = 0;  // vertices its storage holds: refilled in place, grown only when a run is longer
  };
  std::vector<Buffer> buffers_;
  size_t nextBuffer_ = 0;
  int uViewProj_ = -1, uTex_ = -1;
  unsigned texture_ = 0;
  Matrix4x4 viewProj_ = Matrix4x4::Identity();
  std::vector<Vertex> vertices_;
  int draws_ = 0;
  int64_t triangles_ = 0;
};

// Compiles and links a vertex and fragment shader; throws std::runtime_error with the log on failure.
unsigned CompileGlProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace engine
