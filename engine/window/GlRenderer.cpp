/*
 * Draws a world's cameras into render textures and the window through OpenGL, and skips the
 * drawing when nothing visible changed. RenderWorld first gathers each camera's visible draws,
 * then digests them into a scene state; depending on the comparison it either copies back a kept
 * picture or renders the views. Meshes go out as instanced calls grouped by mesh, texture and
 * lighting, while sky and effects go through the shared batch. GPU copies of meshes and textures
 * are made on first use, refreshed when the source's change count moves, and swept after a time
 * without use. A current GL context is needed throughout, and the overlay comes after the world.
 */
#include "engine/window/GlRenderer.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/window/Gl.h"

namespace engine {

namespace {

// The mesh shaders are compiled per variant (texture, lighting, fog mode, where lighting and fog are worked out),
// so a pixel pays only for what its draw uses: a software rasteriser runs every branch and sample it is given.
const char* kShared = R"(
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform int uAmbientMode;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uFogParams;
vec3 Light(vec3 n) {
  vec3 ambient = uAmbientSky;
  if (uAmbientMode != 3) ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
  return ambient + uLightColor * max(dot(n, -uLightDir), 0.0);
}
float Fog(float d) {
#if FOG == 1
  float f = (uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-5);
#elif FOG == 2
  float f = exp(-uFogParams.x * d);
#else
  float e = uFogParams.x * d;
  float f = exp(-e * e);
#endif
  return clamp(f, 0.0, 1.0);
}
)";

// The model-view matrix takes the position to view space, where its length is the distance to the
// eye that fog needs. Normals stay in world space, because the light direction and the ambient
// gradient are given there. A mat4 attribute takes four locations and a mat3 three, hence the gaps
// in the numbering.
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aVertexNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModelView;  // per instance, to location 6
layout(location = 7) in mat3 aNormal;     // per instance, to location 9
layout(location = 10) in vec4 aColor;
layout(location = 11) in vec4 aUvRect;
uniform mat4 uProj;
flat out vec4 vColor;
out vec2 vUv;
out vec3 vNormal;
out vec3 vLight;
out float vDistance;
out float vFog;
void main() {
  vec4 view = aModelView * vec4(aPos, 1.0);
  vColor = aColor;
  vUv = aUvRect.xy + aUv * aUvRect.zw;
#if LIT && PIXEL_LIGHT
  vNormal = aNormal * aVertexNormal;
#elif LIT
  vLight = Light(normalize(aNormal * aVertexNormal));
#endif
#if FOG && PIXEL_FOG
  vDistance = length(view.xyz);
#elif FOG
  vFog = Fog(length(view.xyz));
#endif
  gl_Position = uProj * view;
}
)";

// Lighting and fog come either from the interpolated vertex results or are worked out here,
// depending on the variant's defines. Fog leaves the alpha alone and only mixes the colour.
const char* kFragment = R"(
flat in vec4 vColor;
in vec2 vUv;
in vec3 vNormal;
in vec3 vLight;
in float vDistance;
in float vFog;
uniform sampler2D uTex;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  vec4 base = vColor;
#if TEXTURED
  base *= texture(uTex, vUv);
#endif
  vec3 rgb = base.rgb;
#if LIT && PIXEL_LIGHT
  rgb *= Light(normalize(vNormal));
#elif LIT
  rgb *= vLight;
#endif
#if FOG && PIXEL_FOG
  rgb = mix(uFogColor, rgb, Fog(vDistance));
#elif FOG
  rgb = mix(uFogColor, rgb, vFog);
#endif
  fragColor = vec4(rgb, base.a);
}
)";

// The edge pass at the higher quality levels: where a pixel's luma differs enough from its four neighbours, it is
// blended with the neighbour across the edge, weighted by the contrast. Five fetches a pixel without filtering or
// branches (a software rasteriser runs both sides of one), where 4x multisampling shaded, cleared and resolved four.
const char* kEdgeVertex = R"(#version 330 core
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
// Subtracting the origin turns window pixels into texels, and neighbours outside the buffer repeat
// its border. The blend is at most one half and stays off at low contrast. With a white pixel
// (luma 1), black to the north and white elsewhere, the average of the neighbours is 0.75 and the
// range 1, so the weight is 0.5 * 0.25 = 0.125 towards north.
const char* kEdgeFragment = R"(#version 330 core
uniform sampler2D uTex;
uniform ivec2 uOrigin;  // of the screen area in the window
out vec4 fragColor;
const vec3 kLuma = vec3(0.299, 0.587, 0.114);
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy) - uOrigin;
  ivec2 last = textureSize(uTex, 0) - 1;
  vec3 c = texelFetch(uTex, at, 0).rgb;
  vec3 cn = texelFetch(uTex, ivec2(at.x, min(at.y + 1, last.y)), 0).rgb;
  vec3 cs = texelFetch(uTex, ivec2(at.x, max(at.y - 1, 0)), 0).rgb;
  vec3 ce = texelFetch(uTex, ivec2(min(at.x + 1, last.x), at.y), 0).rgb;
  vec3 cw = texelFetch(uTex, ivec2(max(at.x - 1, 0), at.y), 0).rgb;
  float l = dot(c, kLuma), n = dot(cn, kLuma), s = dot(cs, kLuma), e = dot(ce, kLuma), w = dot(cw, kLuma);
  float hi = max(max(max(n, s), max(e, w)), l), lo = min(min(min(n, s), min(e, w)), l);
  float range = hi - lo;
  // Across a horizontal edge (luma changing up and down) towards the steeper of north and south, else east and west.
  bool across = abs(n + s - 2.0 * l) >= abs(e + w - 2.0 * l);
  vec3 over = across ? (abs(n - l) >= abs(s - l) ? cn : cs) : (abs(e - l) >= abs(w - l) ? ce : cw);
  float weight = 0.5 * clamp(abs((n + s + e + w) * 0.25 - l) / max(range, 1e-4), 0.0, 1.0);
  weight *= step(max(0.06, hi * 0.15), range);
  fragColor = vec4(mix(c, over, weight), 1.0);
}
)";
// Locations 3 to 11, which must agree with the layout in the mesh vertex shader.
constexpr unsigned kFirstInstanceAttribute = 3, kInstanceAttributes = 9;
// Uploaded as raw bytes, 33 floats in a row; the offsets 0, 16, 25 and 29 in DrawMeshes depend on
// this order and on there being no padding.
struct Instance {
  float modelView[16];
  float normal[9];
  float color[4];
  float uv[4];
};
constexpr float kCoarseBelowPixels = 12;  // radius on screen under which round primitives draw their coarse mesh
constexpr float kStillPixels = 0.125f;      // motion on screen below which a kept picture stays true

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
constexpr int64_t kKeepUnused = 120;  // frames a GPU copy outlives its last use (its source may be gone)

// Composed from world position, rotation and a per-axis scale, so the result cannot hold shear.
Matrix4x4 ModelOf(const Transform& t) { return Matrix4x4::TRS(t.Position(), t.Rotation(), t.LossyScale()); }

void SetColor3(int location, Color c, float scale = 1.0f) { glUniform3f(location, c.r * scale, c.g * scale, c.b * scale); }

// Decided by the start of the shader name only: "Unlit/Color" matches, while a name with Unlit
// further in does not.
bool Unlit(const Material& m) {
  const std::string& s = m.ShaderName();
  return s.rfind("Unlit", 0) == 0 || s.rfind("UI", 0) == 0 || s.rfind("Sprites", 0) == 0;
}

bool Visible(const Camera& camera, const Component& c) {
  return camera.CullingMask().Contains(c.gameObject()->Layer());
}

// The six planes of the view volume (normals inward), from the rows of projection times view.
struct Frustum {
  Vector4 planes[6];
  explicit Frustum(const Matrix4x4& viewProj) {
    const Vector4 r0 = viewProj.GetRow(0), r1 = viewProj.GetRow(1), r2 = viewProj.GetRow(2), r3 = viewProj.GetRow(3);
    // A point is inside when its clip x, y and z lie between -w and w. Each pair of rows turns one
    // of those six comparisons into a plane that is positive on the inner side.
    const Vector4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
      // With unit normals the plane equation gives a distance in world units, which Outside can
      // compare with a radius. A zero normal is left alone to avoid dividing by zero.
      const float len = Vector3(raw[i].x, raw[i].y, raw[i].z).Magnitude();
      planes[i] = len > 0 ? raw[i] / len : raw[i];
    }
  }
  // True only when the sphere lies wholly behind one plane. Near a corner of the volume an
  // invisible sphere can still pass, which costs a draw but does not lose a visible object.
  bool Outside(Vector3 c, float radius) const {
    for (const Vector4& p : planes)
      if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius) return true;
    return false;
  }
};

// FNV-1a over the bytes of what a frame is drawn from.
struct Digest {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, size_t n) {
    for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& v) {
    // Raw bytes are hashed, padding included, so pass only types without padding; otherwise equal
    // values could give different digests.
    static_assert(std::is_trivially_copyable_v<T>);
    Bytes(&v, sizeof v);
  }
  void Add(const Color& c) { Add(std::array<float, 4>{c.r, c.g, c.b, c.a}); }
  void Add(const Vector3& v) { Add(std::array<float, 3>{v.x, v.y, v.z}); }
  void Add(const Matrix4x4& m) { Bytes(&m.Glm()[0][0], 16 * sizeof(float)); }
  // The length follows the characters so that neighbouring strings cannot run together: "ab" then
  // "c" differs from "a" then "bc".
  void Add(const std::string& s) { Bytes(s.data(), s.size()), Add(s.size()); }
  // The address alone would miss new pixels in the same texture. A null texture adds just its null
  // address, since the cast then gives null as well.
  void AddTexture(const Texture* t) {  // and its pixels' upload count
    Add(static_cast<const void*>(t));
    if (auto* t2 = dynamic_cast<const Texture2D*>(t)) Add(t2->ApplyCount());
  }
};

// The camera-facing quads of the lines, trails and particles `camera` sees, in drawing order.
template <class Sink>
void EachEffectQuad(World& world, const Camera& camera, Sink&& quad) {
  // Both StateOf, which hashes the corners, and DrawEffects, which draws them, go through here.
  // That way the digest covers exactly the quads that would be drawn.
  const Transform* ct = camera.transform();
  const Vector3 eye = ct->Position(), right = ct->Right(), up = ct->Up();
  // A camera-facing strip through points, widths and colours given per point.
  auto strip = [&](int count, auto point, auto width, auto color) {
    // A strip needs two points; with fewer the loop does not run.
    for (int i = 0; i + 1 < count; ++i) {
      const Vector3 a = point(i), b = point(i + 1);
      const Vector3 dir = b - a;
      // The cross product is at right angles to both the segment and the line of sight, so the
      // strip shows its full width to the camera. Half the width goes to each side. Each segment
      // works out its own sides, so corners of neighbouring segments can differ at a bend.
      Vector3 sa = Vector3::Cross(dir, eye - a).Normalized() * (width(i) * 0.5f);
      Vector3 sb = Vector3::Cross(dir, eye - b).Normalized() * (width(i + 1) * 0.5f);
      quad(a - sa, a + sa, b + sb, b - sb, color(i), color(i), color(i + 1), color(i + 1));
    }
  };
  for (Renderer* r : RenderSystem::Current().Renderers()) {
    if (!r->IsActiveAndEnabled() || !Visible(camera, *r)) continue;
    const Color tint = r->SharedMaterial() ? r->SharedMaterial()->GetColor() : Color::White();
    if (auto* line = dynamic_cast<LineRenderer*>(r)) {
      const int n = line->PositionCount();
      // At least 1, so a single point does not divide by zero. With 4 points the blend runs 0,
      // 1/3, 2/3, 1.
      const float last = static_cast<float>(std::max(n - 1, 1));
      strip(
          n, [&](int i) { return line->WorldPosition(i); },
          [&](int i) { return Mathf::Lerp(line->StartWidth(), line->EndWidth(), static_cast<float>(i) / last); },
          [&](int i) { return Color::Lerp(line->StartColor(), line->EndColor(), static_cast<float>(i) / last) * tint; });
    } else if (auto* trail = dynamic_cast<TrailRenderer*>(r)) {
      const int n = trail->PositionCount();
      const float last = static_cast<float>(std::max(n - 1, 1));
      // Oldest first in storage; t runs from 0 at the newest point to 1 at the oldest.
      auto t = [&](int i) { return 1.0f - static_cast<float>(i) / last; };
      strip(
          n, [&](int i) { return trail->GetPosition(i); }, [&](int i) { return trail->WidthAt(t(i)); },
          [&](int i) { return trail->ColorAt(t(i)) * tint; });
    }
  }
  world.ForEachObject(
      [&](GameObject& g) {
        if (!camera.CullingMask().Contains(g.Layer())) return;
        for (ParticleSystem* ps : g.GetComponents<ParticleSystem>()) {
          if (!ps->IsActiveAndEnabled() || ps->ParticleCount() == 0) continue;
          // Particles simulated in local space are carried along by their object's transform; the
          // others already hold world positions.
          const bool local = ps->Main().simulationSpace == ParticleSystemSimulationSpace::Local;
          const Matrix4x4 model = ModelOf(*ps->transform());
          for (const Particle& p : ps->Particles()) {
            const Vector3 c = local ? model.MultiplyPoint3x4(p.position) : p.position;
            // The camera's own right and up axes make each particle a square facing the view: size
            // 2 puts the edges 1 unit from the centre.
            const Vector3 hr = right * (p.size * 0.5f), hu = up * (p.size * 0.5f);
            quad(c - hr - hu, c + hr - hu, c + hr + hu, c - hr + hu, p.color, p.color, p.color, p.color);
          }
        }
      },
      false);
}

}  // namespace

// One visible mesh of one camera in the current frame. The pointers are borrowed from the scene
// and must not be followed in a later frame.
struct GlRenderer::Draw {
  Renderer* renderer;
  Mesh* mesh;
  Material* material;
  Matrix4x4 model;
  float distance;
  float radius;  // of its bounds, in the world
  float slack;   // how far it may move in the world and still land on the same pixels
};

GlRenderer::GlRenderer() { UseProgram(false, true); }  // a shader that does not compile fails the window now

// Runs GL deletes, so the context must still be current. The programs and buffers here are owned
// directly; the batch deletes its own.
GlRenderer::~GlRenderer() {
  ReleaseEdgeTarget();
  ReleaseKept();
  if (edge_.program) glDeleteProgram(edge_.program);
  if (edge_.vao) glDeleteVertexArrays(1, &edge_.vao);
  for (auto& [id, m] : meshes_) Release(m);
  for (auto& [id, t] : textures_) Release(t);
  for (auto& [key, p] : programs_) glDeleteProgram(p.id);
  for (auto& [buffer, capacity] : instanceBuffers_) glDeleteBuffers(1, &buffer);
}

// Binds the shader variant for a draw under the current pass settings, building it on first use.
// Callers fill pass_ and raise passCount_ beforehand, because the uniforms are uploaded from
// there.
GlRenderer::Program& GlRenderer::UseProgram(bool textured, bool lit) {
  // Each option has its own bits, with the fog mode from bit 4 up: textured, lit, per-pixel light
  // and fog mode 2 give 1 + 2 + 4 + 32 = 39.
  const int key = (textured ? 1 : 0) | (lit ? 2 : 0) | (pass_.pixelLight ? 4 : 0) | (pass_.pixelFog ? 8 : 0) | (pass_.fog << 4);
  auto [it, fresh] = programs_.try_emplace(key);
  Program& p = it->second;
  if (fresh) {
    std::string defines = "#version 330 core\n";
    defines += "#define TEXTURED " + std::to_string(textured ? 1 : 0) + "\n#define LIT " + std::to_string(lit ? 1 : 0) +
               "\n#define PIXEL_LIGHT " + std::to_string(pass_.pixelLight ? 1 : 0) + "\n#define PIXEL_FOG " +
               std::to_string(pass_.pixelFog ? 1 : 0) + "\n#define FOG " + std::to_string(pass_.fog) + "\n";
    // GLSL wants the version directive before anything else, so the defines that carry it lead the
    // source.
    const std::string head = defines + kShared;
    try {
      p.id = CompileGlProgram((head + kVertex).c_str(), (head + kFragment).c_str());
    } catch (...) {
      // Without the erase, the next call would find an entry with no program and bind it.
      programs_.erase(it);
      throw;
    }
    // A uniform that a variant does not use gets location -1, and GL ignores uploads to that, so
    // one upload path serves the variants.
    auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.proj = at("uProj");
    p.tex = at("uTex"), p.lightDir = at("uLightDir"), p.lightColor = at("uLightColor"), p.ambientMode = at("uAmbientMode");
    p.ambientSky = at("uAmbientSky"), p.ambientEquator = at("uAmbientEquator"), p.ambientGround = at("uAmbientGround");
    p.fogColor = at("uFogColor"), p.fogParams = at("uFogParams");
  }
  // current_ mirrors the bound program to spare repeated binds. Code that binds a program by
  // another way must reset it to 0, or this test would skip a bind that is needed.
  if (current_ != p.id) {
    glUseProgram(p.id);
    current_ = p.id;
  }
  // Uniform values belong to the program object, so each variant needs them once per pass, on its
  // first use in that pass.
  if (p.pass != passCount_) {
    p.pass = passCount_;
    glUniformMatrix4fv(p.proj, 1, GL_FALSE, &pass_.proj.Glm()[0][0]);
    glUniform1i(p.tex, 0);
    glUniform3f(p.lightDir, pass_.lightDir.x, pass_.lightDir.y, pass_.lightDir.z);
    SetColor3(p.lightColor, pass_.lightColor);
    glUniform1i(p.ambientMode, pass_.ambientMode);
    SetColor3(p.ambientSky, pass_.ambientSky);
    SetColor3(p.ambientEquator, pass_.ambientEquator);
    SetColor3(p.ambientGround, pass_.ambientGround);
    SetColor3(p.fogColor, pass_.fogColor);
    glUniform3f(p.fogParams, pass_.fogParams.x, pass_.fogParams.y, pass_.fogParams.z);
  }
  return p;
}

void GlRenderer::Release(GpuMesh& m) {
  glDeleteBuffers(1, &m.vbo);
  glDeleteBuffers(1, &m.ebo);
  glDeleteVertexArrays(1, &m.vao);
}

// Only render targets have a framebuffer and a depth buffer; plain textures leave both at 0.
void GlRenderer::Release(GpuTexture& t) {
  glDeleteTextures(1, &t.texture);
  if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
  if (t.depth) glDeleteRenderbuffers(1, &t.depth);
}

// Gives the mesh's GPU copy, uploading it again when its version changed, or null when it has no
// indices. DrawMeshes holds the returned pointer across further lookups, so the cache must not
// move its entries when it grows.
GlRenderer::GpuMesh* GlRenderer::MeshOf(Mesh& mesh) {
  GpuMesh& g = meshes_[mesh.Id()];
  // Marked even when nothing is uploaded, as this keeps the copy out of the sweep in Collect.
  g.used = frame_;
  if (g.version == mesh.Version()) return g.count ? &g : nullptr;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
  }
  g.version = mesh.Version();
  const auto& v = mesh.Vertices();
  const auto& n = mesh.Normals();
  const auto& uv = mesh.Uv();
  std::vector<float> data;
  data.reserve(v.size() * 8);
  for (size_t i = 0; i < v.size(); ++i) {
    // Meshes may have fewer normals or texture coordinates than vertices; the missing ones point
    // up and sample the corner at 0, 0.
    const Vector3 nn = i < n.size() ? n[i] : Vector3::Up();
    const Vector2 tt = i < uv.size() ? uv[i] : Vector2(0, 0);
    data.insert(data.end(), {v[i].x, v[i].y, v[i].z, nn.x, nn.y, nn.z, tt.x, tt.y});
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  // The index buffer binding is stored in the bound vertex array, so it has to happen after the
  // array is bound and before it is released.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
               mesh.Indices().data(), GL_STATIC_DRAW);
  // Eight floats a vertex: position from 0, normal from 3, texture coordinates from 6, a stride of
  // 32 bytes.
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  for (unsigned a = kFirstInstanceAttribute; a < kFirstInstanceAttribute + kInstanceAttributes; ++a) {
    glEnableVertexAttribArray(a);
    // A divisor of 1 advances these once per instance. Their pointers are not set here, as
    // DrawMeshes aims them at the instance data before each draw.
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  g.count = static_cast<int>(mesh.Indices().size());
  return g.count ? &g : nullptr;
}

// Returns the GL name to sample, or 0 for no texture or a kind it does not know; DrawMeshes takes
// 0 as untextured. A render texture gets its target here if no camera has drawn to it yet.
unsigned GlRenderer::TextureOf(const Texture* texture) {
  if (!texture) return 0;
  if (auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
    GpuTexture* g = TargetOf(const_cast<RenderTexture&>(*rt));
    return g ? g->texture : 0;
  }
  auto* t2 = dynamic_cast<const Texture2D*>(texture);
  if (!t2) return 0;
  GpuTexture& g = textures_[t2->Id()];
  g.used = frame_;
  if (!g.texture) {
    glGenTextures(1, &g.texture);
    glBindTexture(GL_TEXTURE_2D, g.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // Pixels are uploaded again only after the texture's apply count moved, so changing them on the
  // CPU side is not enough by itself.
  if (g.version != t2->ApplyCount()) {
    g.version = t2->ApplyCount();
    glBindTexture(GL_TEXTURE_2D, g.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows bottom-up match GL's texture origin.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->Width(), t2->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t2->Pixels().data());
  }
  return g.texture;
}

// Creates the colour texture, depth buffer and framebuffer on the first request and returns the
// same ones afterwards. The colour is a texture because materials sample it; the depth is only
// tested against, so a renderbuffer will do.
GlRenderer::GpuTexture* GlRenderer::TargetOf(RenderTexture& texture) {
  GpuTexture& g = textures_[texture.Id()];
  g.used = frame_;
  if (g.framebuffer) return &g;
  glGenTextures(1, &g.texture);
  glBindTexture(GL_TEXTURE_2D, g.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glGenRenderbuffers(1, &g.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.Width(), texture.Height());
  glGenFramebuffers(1, &g.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, g.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.depth);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return &g;
}

// Makes the off-screen buffer for screen cameras match the given size and says whether it can be
// used. A failure is remembered for that size, so it is not tried again on each frame.
bool GlRenderer::EdgeTarget(int width, int height) {
  if (edge_.framebuffer && edge_.width == width && edge_.height == height) return edge_.complete;
  ReleaseEdgeTarget();
  edge_.width = width;
  edge_.height = height;
  glGenTextures(1, &edge_.color);
  glBindTexture(GL_TEXTURE_2D, edge_.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenRenderbuffers(1, &edge_.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, edge_.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &edge_.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, edge_.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, edge_.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, edge_.depth);
  // Without the buffer the screen is drawn directly, as at the lowest level.
  edge_.complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The program and vertex array do not depend on the size, so they are built once and survive
  // later resizes.
  if (edge_.complete && !edge_.program) {
    edge_.program = CompileGlProgram(kEdgeVertex, kEdgeFragment);
    glUseProgram(edge_.program);
    glUniform1i(glGetUniformLocation(edge_.program, "uTex"), 0);
    edge_.origin = glGetUniformLocation(edge_.program, "uOrigin");
    glUseProgram(0);
    // Left without attributes: the edge shader derives its corners from the vertex number, but the
    // core profile still requires a bound vertex array to draw.
    glGenVertexArrays(1, &edge_.vao);
  }
  return edge_.complete;
}

void GlRenderer::ReleaseEdgeTarget() {
  if (!edge_.framebuffer) return;
  glDeleteFramebuffers(1, &edge_.framebuffer);
  glDeleteTextures(1, &edge_.color);
  glDeleteRenderbuffers(1, &edge_.depth);
  // Zeroed names make a second call do nothing and force EdgeTarget to build anew. The program and
  // its vertex array are kept.
  edge_.framebuffer = edge_.color = edge_.depth = 0;
  edge_.width = edge_.height = 0;
  edge_.complete = false;
}

// Copies the off-screen picture into the window's area through the edge shader. The viewport keeps
// the triangle inside that area, so the bars around it stay untouched.
void GlRenderer::ResolveEdges(const Viewport& screen) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(screen.x, screen.y, screen.width, screen.height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glUseProgram(edge_.program);
  glUniform2i(edge_.origin, screen.x, screen.y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, edge_.color);
  glBindVertexArray(edge_.vao);
  // One triangle covers the whole area: vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3) in
  // clip space, and what sticks out is clipped.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
  // The edge program was bound past UseProgram, so the remembered one no longer holds.
  current_ = 0;
  ++stats_.batchDraws;
  stats_.triangles += 1;
}

// Frees GPU copies that no draw has asked for in the last kKeepUnused frames. RenderWorld runs it
// each 60th frame, so a copy last used in frame 100 survives the sweep at 180 (80 frames old) and
// goes at 240 (140 old).
void GlRenderer::Collect() {
  auto sweep = [&](auto& cache) {
    for (auto it = cache.begin(); it != cache.end();) {
      if (frame_ - it->second.used < kKeepUnused) {
        ++it;
        continue;
      }
      Release(it->second);
      // erase returns the next entry, so the loop must not advance on this path.
      it = cache.erase(it);
    }
  };
  sweep(meshes_);
  sweep(textures_);
}

// Draws one frame of the world's cameras into the given area of the window. Counters and per-frame
// buffer positions are reset first, because the batch and DrawMeshes take buffers in order from
// the start.
void GlRenderer::RenderWorld(World& world, const Viewport& screen) {
  world.MakeCurrent();
  ++frame_;
  drawCalls_ = 0;
  stats_ = {};
  batch_.ResetCounts();
  batch_.BeginFrame();
  nextInstanceBuffer_ = 0;
  std::vector<Camera*> cameras = RenderSystem::Current().Cameras();
  // Render textures first, then the screen; each group by depth, ties in enable order.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) {
    const bool ta = a->TargetTexture() != nullptr, tb = b->TargetTexture() != nullptr;
    if (ta != tb) return ta;
    return a->Depth() < b->Depth();
  });
  // Above the lowest quality level screen cameras draw into their own buffer, whose edges one pass smooths into
  // the window's area afterwards; the lowest level draws straight into the window and pays nothing for it.
  const bool smooth = QualitySettings::Multisampling() && EdgeTarget(screen.width, screen.height);
  screenTarget_ = smooth ? edge_.framebuffer : 0;
  // Inside its own buffer the picture starts at 0, 0; the offset in the window is applied later by
  // ResolveEdges.
  const Viewport area = smooth ? Viewport{0, 0, screen.width, screen.height} : screen;
  const auto walking = std::chrono::steady_clock::now();
  std::vector<View> views;
  // All cameras are gathered before any is drawn, since the state built from the views decides
  // whether drawing is needed at all.
  for (Camera* c : cameras)
    if (c->IsActiveAndEnabled()) views.push_back(Gather(*c, area));
  SceneState state = StateOf(world, views, screen, smooth);
  stats_.walkSeconds += SecondsSince(walking);
  // The scene as it was last drawn (a screen over a still runway): the kept picture saves drawing it again.
  const bool still = scene_.seen && Same(state, scene_.drawn);
  // A scene that stops moving is drawn once more and copied, and restored from then on: frame 1
  // draws, frame 2 matches it, draws and keeps, frame 3 restores. A moving scene therefore does
  // not pay for copies.
  if (still && scene_.kept) {
    RestoreScene(screen);
    // Render textures keep what their cameras drew: they must outlive the sweep of unused copies.
    for (const View& v : views)
      if (RenderTexture* target = v.camera->TargetTexture()) TargetOf(*target);
  } else {
    for (const View& v : views) RenderCamera(world, v, area);
    if (smooth) ResolveEdges(screen);
    scene_.kept = still && KeepScene(screen);
    // Restored frames leave this reference alone, so slow drift adds up against the picture
    // actually shown and leads to a redraw once it exceeds the slack.
    scene_.drawn = std::move(state);  // what the window's picture shows, the reference for the next frames
    scene_.seen = true;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (frame_ % 60 == 0) Collect();
}

// Sums up what the picture depends on: a digest for what must match exactly, and a list of
// placements that may differ a little. Anything new that affects drawing has to be added here, or
// a stale picture could be restored.
GlRenderer::SceneState GlRenderer::StateOf(World& world, const std::vector<View>& views, const Viewport& screen, bool smooth) const {
  SceneState state;
  Digest look;
  for (const View& v : views) {
    look.Add(v.camera->ProjectionMatrix());
    look.Add(v.camera->WorldToCameraMatrix());
  }
  state.cameras = look.h;
  // After a camera moved, this stores a state without details, which Same does not accept. The
  // next frame with a steady camera is drawn and gives the first full state, the one after matches
  // it and is kept.
  if (scene_.seen && state.cameras != scene_.drawn.cameras) return state;  // no match: spare the rest
  state.complete = true;
  Digest d;
  d.Add(std::array<int, 6>{screen.x, screen.y, screen.width, screen.height, smooth ? 1 : 0, QualitySettings::Level()});
  const RenderSettingsValues& rs = RenderSettings::Values();
  d.Add(std::array<int, 3>{rs.fog ? 1 : 0, static_cast<int>(rs.fogMode), static_cast<int>(rs.ambientMode)});
  d.Add(std::array<float, 4>{rs.fogDensity, rs.fogStartDistance, rs.fogEndDistance, rs.ambientIntensity});
  d.Add(rs.fogColor), d.Add(rs.ambientSkyColor), d.Add(rs.ambientEquatorColor), d.Add(rs.ambientGroundColor);
  if (Material* sky = RenderSettings::Skybox()) {
    d.Add(static_cast<const void*>(sky));
    // The same choice as in DrawSky. When the material has no bottom colour, DrawSky uses the
    // ambient equator colour, which is already in the digest.
    d.Add(sky->HasProperty("_TopColor") ? sky->GetColor("_TopColor") : sky->GetColor());
    if (sky->HasProperty("_BottomColor")) d.Add(sky->GetColor("_BottomColor"));
  }
  // Only the first directional light is considered, as in DrawMeshes.
  if (Light* light = Light::FirstDirectional()) {
    d.Add(light->transform()->Forward());
    d.Add(light->Color());
    d.Add(light->Intensity());
  }
  auto draws = [&](const std::vector<Draw>& list) {
    // The count separates the opaque list from the transparent one, so a draw that moves between
    // them changes the digest.
    d.Add(list.size());
    for (const Draw& w : list) {
      d.Add(static_cast<const void*>(w.renderer));
      d.Add(static_cast<const void*>(w.mesh));
      // The address stays the same when a mesh is edited in place; its version does not.
      d.Add(w.mesh->Version());
      d.Add(static_cast<const void*>(w.material));
      d.Add(w.material->GetColor());
      d.AddTexture(w.material->MainTexture());
      d.Add(w.material->ShaderName());
      // Placement is kept out of the digest, where the smallest change would count, so that Same
      // can allow moves too small to see.
      state.placed.push_back({w.model, w.radius, w.slack});
      if (auto* sprite = dynamic_cast<SpriteRenderer*>(w.renderer)) {
        d.Add(sprite->Color());
        // Gather leaves out sprite renderers without a sprite, so there is one to read here.
        d.AddTexture(sprite->Sprite()->Texture());
        const Rect r = sprite->Sprite()->TextureRect();
        d.Add(std::array<float, 4>{r.x, r.y, r.width, r.height});
      }
    }
  };
  for (const View& v : views) {
    const Camera& c = *v.camera;
    d.Add(static_cast<const void*>(&c));
    d.Add(static_cast<const void*>(c.TargetTexture()));
    d.Add(static_cast<int>(c.ClearFlags()));
    d.Add(c.BackgroundColor());
    d.Add(c.ProjectionMatrix());
    d.Add(c.WorldToCameraMatrix());
    draws(v.opaque);
    draws(v.transparent);
    // Effect corners are hashed exactly, without slack: one drifting particle is enough to have
    // the scene drawn again.
    EachEffectQuad(world, c, [&](Vector3 a, Vector3 b, Vector3 e, Vector3 f, Color ca, Color cb, Color ce, Color cf) {
      d.Add(a), d.Add(b), d.Add(e), d.Add(f), d.Add(ca), d.Add(cb), d.Add(ce), d.Add(cf);
    });
  }
  state.digest = d.h;
  return state;
}

// True when the picture drawn for one state also serves for the other. Equal digests mean the same
// renderers in the same order, so placements can be compared by index.
bool GlRenderer::Same(const SceneState& a, const SceneState& b) {
  if (!a.complete || !b.complete || a.cameras != b.cameras) return false;
  if (a.digest != b.digest || a.placed.size() != b.placed.size()) return false;
  for (size_t i = 0; i < a.placed.size(); ++i) {
    const glm::mat4& m = a.placed[i].model.Glm();
    const glm::mat4& n = b.placed[i].model.Glm();
    // A point of the bounds moves at most by the offset plus the largest change of the linear part times 3r.
    float linear = 0;
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r) linear = std::max(linear, std::fabs(m[c][r] - n[c][r]));
    const float moved = glm::length(glm::vec3(m[3]) - glm::vec3(n[3])) + 3.0f * linear * a.placed[i].radius;
    // Takes the stricter of the two slacks. The negated test makes a NaN count as a move, and a
    // slack of 0, when the eye is within the radius, accepts no movement.
    if (!(moved <= std::min(a.placed[i].slack, b.placed[i].slack))) return false;
  }
  return true;
}

// Copies the window's area into a texture for RestoreScene and says whether that worked. The
// texture is rebuilt only when the size changes.
bool GlRenderer::KeepScene(const Viewport& screen) {
  if (scene_.width != screen.width || scene_.height != screen.height) {
    ReleaseKept();
    scene_.width = screen.width;
    scene_.height = screen.height;
    glGenTextures(1, &scene_.color);
    glBindTexture(GL_TEXTURE_2D, scene_.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, screen.width, screen.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &scene_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scene_.color, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // This also clears the stored size, so the next still frame starts over instead of using a
      // broken framebuffer.
      ReleaseKept();
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return false;
    }
  }
  // A scissor rectangle also cuts blits, so it must be off for the whole area to be copied.
  glDisable(GL_SCISSOR_TEST);
  // Reads the window itself, after ResolveEdges, so the kept picture has its edges already
  // smoothed.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene_.framebuffer);
  glBlitFramebuffer(screen.x, screen.y, screen.x + screen.width, screen.y + screen.height, 0, 0, screen.width,
                    screen.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

// The reverse of KeepScene, with equal sizes on both sides so pixels are copied one to one. It
// covers only the window; render textures still hold what was drawn to them earlier.
void GlRenderer::RestoreScene(const Viewport& screen) {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, screen.width, screen.height, screen.x, screen.y, screen.x + screen.width,
                    screen.y + screen.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ++stats_.batchDraws;  // one copy in place of the scene's draws
}

void GlRenderer::ReleaseKept() {
  if (scene_.framebuffer) glDeleteFramebuffers(1, &scene_.framebuffer);
  if (scene_.color) glDeleteTextures(1, &scene_.color);
  scene_.framebuffer = scene_.color = 0;
  scene_.width = scene_.height = 0;
  // Without this the next still frame would try to restore from the deleted texture.
  scene_.kept = false;
}

// GL clears obey the depth mask and the scissor, so depth writes must be on when this runs;
// RenderCamera switches them back on at its end for the next camera.
void GlRenderer::Clear(Camera& camera) {
  const CameraClearFlags flags = camera.ClearFlags();
  if (flags == CameraClearFlags::Nothing) return;
  if (flags == CameraClearFlags::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
    return;
  }
  const Color bg = camera.BackgroundColor();
  glClearColor(bg.r, bg.g, bg.b, 1.0f);
  // Under a sky every pixel is painted anyway: only the depth needs clearing.
  const bool sky = flags == CameraClearFlags::Skybox && RenderSettings::Skybox();
  // A camera set to show the sky while no skybox material exists has its background colour cleared
  // as well.
  glClear(sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::DrawSky(Camera& camera) {
  Material* sky = camera.ClearFlags() == CameraClearFlags::Skybox ? RenderSettings::Skybox() : nullptr;
  if (!sky) return;
  // The sky is a vertical gradient between the skybox material's top and bottom colours, drawn after the opaque
  // meshes on the far plane, so only the pixels they leave uncovered are shaded.
  const Color top = sky->HasProperty("_TopColor") ? sky->GetColor("_TopColor") : sky->GetColor();
  const Color bottom = sky->HasProperty("_BottomColor") ? sky->GetColor("_BottomColor") : RenderSettings::AmbientEquatorColor();
  // Depth writes stay off on return, which suits the blended pass that follows.
  glDepthMask(GL_FALSE);
  // The quad lies at z = 1, the same depth a clear leaves behind, so a strict less-than test would
  // reject it everywhere.
  glDepthFunc(GL_LEQUAL);
  // Identity, because the corners below are already in clip space.
  batch_.Begin(Matrix4x4::Identity());
  batch_.SetTexture(0);
  batch_.Quad({-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, bottom, bottom, top, top);
  batch_.Flush();
}

// Collects what one camera sees, without drawing: filters by layer and view volume, picks meshes
// and materials, and sorts. The result feeds both the scene state and RenderCamera.
GlRenderer::View GlRenderer::Gather(Camera& camera, const Viewport& screen) {
  const Vector3 eye = camera.transform()->Position();
  const Frustum frustum(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
  // World size of a pixel per metre of distance, vertically.
  const float pixelSize = 2.0f * std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad) /
                          static_cast<float>(std::max(1, camera.TargetTexture() ? camera.TargetTexture()->Height() : screen.height));
  View view{&camera, {}, {}};
  std::vector<Draw>& opaque = view.opaque;
  std::vector<Draw>& transparent = view.transparent;
  for (Renderer* r : RenderSystem::Current().Renderers()) {
    if (!r->IsActiveAndEnabled() || !Visible(camera, *r)) continue;
    Mesh* mesh = nullptr;
    if (dynamic_cast<MeshRenderer*>(r)) {
      if (auto* f = r->gameObject()->GetComponent<MeshFilter>()) mesh = f->SharedMesh();
    } else if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(r)) {
      mesh = s->SharedMesh();
    } else if (dynamic_cast<SpriteRenderer*>(r)) {
      mesh = Mesh::Builtin(PrimitiveType::Quad);
    }
    // Renderers of other kinds have no mesh here; lines and trails are drawn through
    // EachEffectQuad.
    if (!mesh) continue;
    Material* m = r->SharedMaterial();
    if (!m) m = DefaultMaterial();
    Matrix4x4 model = ModelOf(*r->transform());
    if (auto* s = dynamic_cast<SpriteRenderer*>(r)) {
      // DrawMeshes and StateOf read the sprite without testing it and rely on this.
      if (!s->Sprite()) continue;
      // With size 2 x 1 and pivot (0, 0) the quad is scaled and then moved by (1, 0.5), so its
      // lower left corner sits on the object. With pivot (0.5, 0.5) it does not move.
      const Vector2 size = s->Sprite()->Size(), pivot = s->Sprite()->Pivot();
      // The quad is centred; move it so the pivot sits on the object's position.
      model = model * Matrix4x4::Translate({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0}) *
              Matrix4x4::Scale({size.x, size.y, 1.0f});
    }
    const Bounds bounds = mesh->GetBounds();
    const Vector3 scale = r->transform()->LossyScale();
    // Mirrored objects have negative scales, hence the absolute values; the largest axis stands
    // for all three.
    const float radius = bounds.extents.Magnitude() * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    if (frustum.Outside(model.MultiplyPoint3x4(bounds.center), radius)) continue;
    // At a 60 degree view and 1080 rows a pixel spans about 0.00107 m per metre of distance. At 10
    // m the coarse limit of 12 pixels is then a radius of about 0.128 m.
    const float d = (r->transform()->Position() - eye).Magnitude();
    // A round primitive a few pixels across looks the same with a fraction of its triangles.
    if (radius < d * pixelSize * kCoarseBelowPixels)
      if (Mesh* coarse = Mesh::CoarseOf(mesh)) mesh = coarse;
    // Measured at its nearest point, where a move shows most.
    Draw draw{r, mesh, m, model, d, radius, kStillPixels * std::max(d - radius, 0.0f) * pixelSize};
    // A sprite whose own colour is see-through needs blending even when its material is not marked
    // transparent.
    const bool clear = m->IsTransparent() || (dynamic_cast<SpriteRenderer*>(r) && static_cast<SpriteRenderer*>(r)->Color().a < 1);
    (clear ? transparent : opaque).push_back(draw);
  }
  // Near first, so the depth test rejects hidden pixels before shading them.
  std::stable_sort(opaque.begin(), opaque.end(), [](const Draw& a, const Draw& b) { return a.distance < b.distance; });
  // The render queue comes first, then far before near, because blending only looks right over
  // what lies behind. The stable sort keeps renderer order for ties, so equal distances do not
  // flicker.
  std::stable_sort(transparent.begin(), transparent.end(), [](const Draw& a, const Draw& b) {
    if (a.material->RenderQueue() != b.material->RenderQueue()) return a.material->RenderQueue() < b.material->RenderQueue();
    return a.distance > b.distance;
  });
  return view;
}

// Draws one gathered view in a fixed order: clear, opaque meshes, sky, transparent meshes,
// effects. Each step relies on the GL state set just before it.
void GlRenderer::RenderCamera(World& world, const View& view, const Viewport& screen) {
  Camera& camera = *view.camera;
  if (RenderTexture* target = camera.TargetTexture()) {
    GpuTexture* g = TargetOf(*target);
    glBindFramebuffer(GL_FRAMEBUFFER, g->framebuffer);
    glViewport(0, 0, target->Width(), target->Height());
    glDisable(GL_SCISSOR_TEST);
  } else {
    // The off-screen buffer when edges are smoothed, otherwise the window.
    glBindFramebuffer(GL_FRAMEBUFFER, screenTarget_);
    glViewport(screen.x, screen.y, screen.width, screen.height);
    glScissor(screen.x, screen.y, screen.width, screen.height);
    glEnable(GL_SCISSOR_TEST);  // a clear must not paint the letterbox bars
  }
  const auto started = std::chrono::steady_clock::now();
  Clear(camera);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // front faces wind clockwise in the left-handed scene
  DrawMeshes(view.opaque, camera, false);
  // The sky quad winds the other way from the scene's front faces and would be culled.
  glDisable(GL_CULL_FACE);
  DrawSky(camera);
  glEnable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still hidden by opaque ones, but without depth writes they do not hide
  // each other.
  glDepthMask(GL_FALSE);
  DrawMeshes(view.transparent, camera, true);
  // Strips and particles are flat and have no back, so they are drawn from both sides.
  glDisable(GL_CULL_FACE);
  DrawEffects(world, camera, camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
  // Needed by the next camera's Clear, which could not reset the depth otherwise.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  stats_.submitSeconds += SecondsSince(started);
}

// The batch keeps its own counters and they are added only here, so overlay runs flushed through
// it after RenderWorld are included too.
GlRenderer::FrameStats GlRenderer::Stats() const {
  FrameStats s = stats_;
  s.batchDraws += batch_.Draws();  // the edge pass and a kept scene counted themselves
  s.triangles += batch_.Triangles();
  return s;
}

// Draws a sorted list in three steps: group the draws, upload all instances to one buffer, then
// issue one instanced call per group. The ordered flag keeps the list's sequence, which blending
// needs.
void GlRenderer::DrawMeshes(const std::vector<Draw>& draws, const Camera& camera, bool ordered) {
  if (draws.empty()) return;
  // A new pass number makes each program upload its uniforms again on first use.
  ++passCount_;
  // The batch and the edge pass bind programs of their own, so the remembered one cannot be relied
  // on here.
  current_ = 0;
  const Matrix4x4 view = camera.WorldToCameraMatrix();
  pass_.proj = camera.ProjectionMatrix();
  if (Light* light = Light::FirstDirectional()) {
    pass_.lightDir = light->transform()->Forward().Normalized();
    pass_.lightColor = light->Color() * light->Intensity();
  } else {
    // Without a light the black colour removes the direct part; the direction only has to be some
    // unit vector.
    pass_.lightDir = {0, -1, 0};
    pass_.lightColor = Color(0, 0, 0, 1);
  }
  const RenderSettingsValues& rs = RenderSettings::Values();
  const float ai = rs.ambientIntensity;
  pass_.ambientMode = static_cast<int>(rs.ambientMode);
  pass_.ambientSky = rs.ambientSkyColor * ai;
  pass_.ambientEquator = rs.ambientEquatorColor * ai;
  pass_.ambientGround = rs.ambientGroundColor * ai;
  // The mode's number goes straight into the shader's FOG define: 0 is off, 1 linear, 2
  // exponential, and others use the squared exponential.
  pass_.fog = rs.fog ? static_cast<int>(rs.fogMode) : 0;
  pass_.fogColor = rs.fogColor;
  // The shader reads these as x density, y start and z end.
  pass_.fogParams = {rs.fogDensity, rs.fogStartDistance, rs.fogEndDistance};
  pass_.pixelLight = QualitySettings::PixelLighting();
  pass_.pixelFog = QualitySettings::PixelFog();

  // Draws of one mesh, variant and texture go out as one instanced call: opaque ones in the order their nearest
  // member came (the depth test keeps the picture), blended ones only when they follow each other.
  struct Group {
    GpuMesh* mesh;
    unsigned texture;
    bool lit;
    std::vector<Instance> instances;
  };
  std::vector<Group> groups;
  // For opaque draws only: finds the group already started for a key, even if other groups came in
  // between.
  std::unordered_map<uint64_t, size_t> open;
  for (const Draw& d : draws) {
    GpuMesh* g = MeshOf(*d.mesh);
    if (!g) continue;
    Color color = d.material->GetColor();
    Texture* tex = d.material->MainTexture();
    Rect uv(0, 0, 1, 1);
    auto* sprite = dynamic_cast<SpriteRenderer*>(d.renderer);
    if (sprite) {
      color = color * sprite->Color();
      tex = sprite->Sprite()->Texture();
      if (tex && tex->Width() > 0 && tex->Height() > 0) {
        const Rect r = sprite->Sprite()->TextureRect();
        const float w = static_cast<float>(tex->Width()), h = static_cast<float>(tex->Height());
        // Pixels become fractions of the texture: in a 256 wide atlas, a rectangle at x 64 with
        // width 32 starts at 0.25 and spans 0.125.
        uv = Rect(r.x / w, r.y / h, r.width / w, r.height / h);  // only the sprite's part of an atlas
      }
    }
    const unsigned t = TextureOf(tex);
    const bool lit = !Unlit(*d.material) && !sprite;
    // Lit takes bit 0, the 32-bit texture name bits 1 to 32, and the vertex array name the bits
    // above, so the parts do not overlap.
    const uint64_t key = (static_cast<uint64_t>(g->vao) << 33) | (static_cast<uint64_t>(t) << 1) | (lit ? 1 : 0);
    size_t at = groups.size();
    if (ordered) {
      // Only the last group may take the draw, as joining an earlier one would paint it too soon.
      // For meshes A A B A this gives three groups, while opaque draws make two.
      if (!groups.empty() && groups.back().mesh == g && groups.back().texture == t && groups.back().lit == lit) at = groups.size() - 1;
    } else if (auto it = open.find(key); it != open.end()) {
      at = it->second;
    }
    if (at == groups.size()) {
      groups.push_back({g, t, lit, {}});
      if (!ordered) open[key] = at;
    }
    Instance inst{};
    const Matrix4x4 modelView = view * d.model;
    // The inverse transpose keeps normals at right angles to the surface under uneven scale. It
    // comes from the model alone, as lighting happens in world space, and the shader normalises
    // the length.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(d.model.Glm())));
    std::copy_n(&modelView.Glm()[0][0], 16, inst.modelView);
    std::copy_n(&normal[0][0], 9, inst.normal);
    inst.color[0] = color.r, inst.color[1] = color.g, inst.color[2] = color.b, inst.color[3] = color.a;
    inst.uv[0] = uv.x, inst.uv[1] = uv.y, inst.uv[2] = uv.width, inst.uv[3] = uv.height;
    groups[at].instances.push_back(inst);
  }
  // Happens when none of the meshes has indices; there is nothing to upload.
  if (groups.empty()) return;
  size_t total = 0;
  for (const Group& g : groups) total += g.instances.size();
  std::vector<Instance> all;
  all.reserve(total);
  // Instances lie in group order, which lets the loop below find each group's start by adding up
  // the counts.
  for (const Group& g : groups) all.insert(all.end(), g.instances.begin(), g.instances.end());
  // Each run of a frame fills a buffer of its own: refilling one the frame drew from makes the rasteriser finish.
  if (nextInstanceBuffer_ == instanceBuffers_.size()) {
    instanceBuffers_.push_back({});
    glGenBuffers(1, &instanceBuffers_.back().first);
  }
  auto& [buffer, capacity] = instanceBuffers_[nextInstanceBuffer_++];
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  // New storage is needed only when the run does not fit, and then at least doubles.
  if (all.size() > capacity) {
    capacity = std::max(all.size(), capacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * sizeof(Instance)), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(all.size() * sizeof(Instance)), all.data());

  glActiveTexture(GL_TEXTURE0);
  size_t first = 0;
  for (const Group& g : groups) {
    // Untextured groups use a variant that does not sample, so whatever texture is still bound
    // does not matter.
    UseProgram(g.texture != 0, g.lit);
    if (g.texture) glBindTexture(GL_TEXTURE_2D, g.texture);
    glBindVertexArray(g.mesh->vao);
    const GLsizei stride = sizeof(Instance);
    // The draw call has no way to start at a later instance, so the attribute pointers are moved
    // instead. An instance is 132 bytes: a group that follows 10 others starts at byte 1320.
    auto offset = [&](size_t floats) {
      return reinterpret_cast<void*>(first * sizeof(Instance) + floats * sizeof(float));
    };
    // Matrix attributes are given column by column, one location each. The pointers refer to the
    // instance buffer bound above, so nothing in this loop may bind another array buffer.
    for (unsigned c = 0; c < 4; ++c) glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride, offset(4 * c));
    for (unsigned c = 0; c < 3; ++c) glVertexAttribPointer(7 + c, 3, GL_FLOAT, GL_FALSE, stride, offset(16 + 3 * c));
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, offset(25));
    glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride, offset(29));
    const auto n = static_cast<GLsizei>(g.instances.size());
    glDrawElementsInstanced(GL_TRIANGLES, g.mesh->count, GL_UNSIGNED_INT, nullptr, n);
    first += g.instances.size();
    ++drawCalls_;
    ++stats_.meshDraws;
    stats_.triangles += static_cast<int64_t>(g.mesh->count / 3) * n;
  }
  glBindVertexArray(0);
}

void GlRenderer::DrawEffects(World& world, const Camera& camera, const Matrix4x4& viewProj) {
  batch_.Begin(viewProj);
  batch_.SetTexture(0);
  EachEffectQuad(world, camera, [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color ca, Color cb, Color cc, Color cd) {
    batch_.Quad(a, b, c, d, ca, cb, cc, cd);
  });
  // Drawn now, because RenderCamera changes the depth mask and blending right after this returns.
  batch_.Flush();
}

// Prepares the window for 2D drawing over the scene and opens a batch run for it. It only sets
// state: the caller adds shapes and flushes them.
void GlRenderer::BeginOverlay(const Viewport& screen, int logicalWidth, int logicalHeight) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(screen.x, screen.y, screen.width, screen.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Logical units with the origin at the bottom left, stretched over the area whatever its pixel
  // size: in a 1280 x 720 layout the point (640, 360) is always the centre.
  batch_.Begin(Matrix4x4::Ortho(0, static_cast<float>(logicalWidth), 0, static_cast<float>(logicalHeight), -1, 1));
  batch_.SetTexture(0);
}

}  // namespace engine
