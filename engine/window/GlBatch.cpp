/*
 * Gathers coloured, textured triangles on the CPU and draws them in runs that share one matrix and
 * one texture. Shape methods only append vertices; changing the texture or the matrix flushes what
 * is pending first, so each vertex is drawn with the state it was added under. Flush takes a new
 * vertex buffer for each draw and BeginFrame makes them all available again. Callers must flush
 * before they change blending, depth or other GL state that pending triangles depend on.
 */
#include "engine/window/GlBatch.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/window/Gl.h"

namespace engine {

namespace {

// The attribute locations must match the pointers set up in Flush.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The texture multiplies the vertex colour, which is why a white texture draws plain colour.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

unsigned Compile(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  // The shader object is deleted before throwing, since the caller gets no name to delete. Logs
  // longer than the buffer are cut.
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    glDeleteShader(s);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return s;
}

// Clamps and rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and values above 1 give 255.
uint8_t Byte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

}  // namespace

unsigned CompileGlProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The vertex shader already exists and would leak if the fragment shader fails.
    glDeleteShader(vs);
    throw;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // GL only marks attached shaders for deletion and frees them with the program, so this is right
  // whether or not the link worked.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    glDeleteProgram(p);
    throw std::runtime_error(std::string("shader program does not link: ") + log);
  }
  return p;
}

GlBatch::GlBatch() {
  program_ = CompileGlProgram(kVertex, kFragment);
  uViewProj_ = glGetUniformLocation(program_, "uViewProj");
  uTex_ = glGetUniformLocation(program_, "uTex");
  const uint32_t white = 0xffffffffu;
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
  // The default minifying filter expects mipmaps; without this the single-level texture would be
  // incomplete and not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlBatch::~GlBatch() {
  glDeleteTextures(1, &white_);
  for (Buffer& b : buffers_) {
    glDeleteBuffers(1, &b.vbo);
    glDeleteVertexArrays(1, &b.vao);
  }
  glDeleteProgram(program_);
}

void GlBatch::Begin(const Matrix4x4& viewProjection) {
  // Pending vertices were meant for the old matrix, which Flush reads only at draw time.
  Flush();
  viewProj_ = viewProjection;
}

void GlBatch::SetTexture(unsigned texture) {
  if (texture == texture_) return;
  Flush();
  texture_ = texture;
}

void GlBatch::Push(Vector3 p, Vector2 uv, Color c) {
  vertices_.push_back({p.x, p.y, p.z, uv.x, uv.y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
}

// Two triangles, a b c and a c d, share the a-c diagonal; colours blend within each triangle, so
// four different corners can show that diagonal.
void GlBatch::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color ca, Color cb, Color cc, Color cd) {
  Push(a, {0, 0}, ca);
  Push(b, {1, 0}, cb);
  Push(c, {1, 1}, cc);
  Push(a, {0, 0}, ca);
  Push(c, {1, 1}, cc);
  Push(d, {0, 1}, cd);
}

// Samples the whole current texture, so select texture 0 first for a plain fill.
void GlBatch::FillRect(Rect r, Color color) { TexturedRect(r, Rect(0, 0, 1, 1), color); }

void GlBatch::TexturedRect(Rect r, Rect uv, Color color) {
  const Vector3 a(r.x, r.y, 0), b(r.x + r.width, r.y, 0), c(r.x + r.width, r.y + r.height, 0), d(r.x, r.y + r.height, 0);
  const Vector2 ua(uv.x, uv.y), ub(uv.x + uv.width, uv.y), uc(uv.x + uv.width, uv.y + uv.height), ud(uv.x, uv.y + uv.height);
  Push(a, ua, color);
  Push(b, ub, color);
  Push(c, uc, color);
  Push(a, ua, color);
  Push(c, uc, color);
  Push(d, ud, color);
}

void GlBatch::TexturedQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Rect uv, Color color) {
  const Vector2 ua(uv.x, uv.y), ub(uv.x + uv.width, uv.y), uc(uv.x + uv.width, uv.y + uv.height), ud(uv.x, uv.y + uv.height);
  Push(a, ua, color);
  Push(b, ub, color);
  Push(c, uc, color);
  Push(a, ua, color);
  Push(c, uc, color);
  Push(d, ud, color);
}

void GlBatch::Triangle(Vector3 a, Vector3 b, Vector3 c, Vector2 ua, Vector2 ub, Vector2 uc, Color color) {
  Push(a, ua, color);
  Push(b, ub, color);
  Push(c, uc, color);
}

// Draws what is pending and empties the list; with nothing pending it touches no GL state.
// Program, uniforms and texture are set each time because other code binds its own in between.
void GlBatch::Flush() {
  if (vertices_.empty()) return;
  glUseProgram(program_);
  glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, &viewProj_.Glm()[0][0]);
  glUniform1i(uTex_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_ ? texture_ : white_);
  // All buffers of this frame are in use, so one more is made. Its vertex array remembers the
  // attribute layout and needs this setup only once.
  if (nextBuffer_ == buffers_.size()) {
    Buffer fresh;
    glGenVertexArrays(1, &fresh.vao);
    glGenBuffers(1, &fresh.vbo);
    glBindVertexArray(fresh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, fresh.vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised, so bytes 0..255 arrive in the shader as 0..1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    buffers_.push_back(fresh);
  }
  Buffer& buffer = buffers_[nextBuffer_++];
  glBindVertexArray(buffer.vao);
  // A vertex array does not restore this binding, and the uploads below need it.
  glBindBuffer(GL_ARRAY_BUFFER, buffer.vbo);
  if (vertices_.size() > buffer.capacity) {
    // At least doubles, so slowly growing runs seldom reallocate: with room for 100, a run of 150
    // gets 200. The buffer keeps its name, so the attribute pointers stay valid.
    buffer.capacity = std::max(vertices_.size(), buffer.capacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer.capacity * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++draws_;
  triangles_ += static_cast<int64_t>(vertices_.size() / 3);
  glBindVertexArray(0);
  vertices_.clear();
}

}  // namespace engine
