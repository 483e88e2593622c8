#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/window/GlBatch.h"
#include "engine/window/Letterbox.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class Texture;
class World;

// Draws a World's render state with OpenGL 3.3 core: cameras by depth (render textures first), screen cameras
// through an edge-smoothing pass above the lowest quality level; opaque meshes near first, then the sky gradient
// (or a solid clear) behind them, then transparent meshes far first, with one directional light (Lambert) plus
// ambient and fog by view distance (per pixel or per vertex as the quality level sets); draws of one mesh, shader
// and texture go out instanced; then particles, trails and lines as camera-facing quads. A frame whose cameras
// would submit exactly what the last one did (a screen over a still scene) copies the kept picture back instead.
// Needs a current GL context.
class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Every camera of `world`; those without a target texture draw into `screen` of the default framebuffer.
  void RenderWorld(World& world, const Viewport& screen);
  // Pixel space of the logical screen over `screen`, blending on and depth off, for overlays.
  void BeginOverlay(const Viewport& screen, int logicalWidth, int logicalHeight);
  GlBatch& Batch() { return batch_; }
  // The GL texture of an engine texture, uploaded again when it was applied since; 0 when there is none.
  unsigned TextureOf(const Texture* texture);
  int DrawCalls() const { return drawCalls_; }

  // What the last frame asked of GL and the CPU time spent asking, for frame profiles.
  struct FrameStats {
    int meshDraws = 0, batchDraws = 0;
    int64_t triangles = 0;
    double walkSeconds = 0;     // gathering, culling and sorting what the cameras see
    double submitSeconds = 0;   // clears, mesh draws, effects
    double overlaySeconds = 0;  // the window's layers, as the window measured them
  };
  FrameStats Stats() const;
  void SetOverlaySeconds(double seconds) { stats_.overlaySeconds = seconds; }

 private:
  struct GpuMesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int count = 0;
    uint64_t version = ~0ull;
    int64_t used = 0;
  };
  struct GpuTexture {
    unsigned texture = 0, framebuffer = 0, depth = 0;
    int version = -1;
    int64_t used = 0;
  };
  struct Draw;
  // What one camera sees this frame, gathered before anything is drawn.
  struct View {
    Camera* camera;
    std::vector<Draw> opaque, transparent;
  };

  View Gather(Camera& camera, const Viewport& screen);
  void RenderCamera(World& world, const View& view, const Viewport& screen);
  // What the cameras' pictures are made of: a digest of all but where the meshes stand, which may move a little.
  struct Placed {
    Matrix4x4 model;
    float radius, slack;
  };
  struct SceneState {
    uint64_t cameras = 0;   // where they look from, first: a moving camera needs no more
    bool complete = false;  // the rest was taken
    uint64_t digest = 0;
    std::vector<Placed> placed;
  };
  SceneState StateOf(World& world, const std::vector<View>& views, const Viewport& screen, bool smooth) const;
  // Whether both draw the same pixels: equal digests, and no mesh moved by a visible fraction of a pixel.
  static bool Same(const SceneState& a, const SceneState& b);
  // The window's screen area into the kept copy (false when there is none), and back.
  bool KeepScene(const Viewport& screen);
  void RestoreScene(const Viewport& screen);
  void ReleaseKept();
  void Clear(Camera& camera);
  // `ordered`: blended draws, kept in their order.
  void DrawMeshes(const std::vector<Draw>& draws, const Camera& camera, bool ordered);
  void DrawEffects(World& world, const Camera& camera, const Matrix4x4& viewProj);
  GpuMesh* MeshOf(Mesh& mesh);
  GpuTexture* TargetOf(RenderTexture& texture);
  bool EdgeTarget(int width, int height);
  void ReleaseEdgeTarget();
  // The edge pass from the screen cameras' buffer into `screen` of the window.
  void ResolveEdges(const Viewport& screen);
  void Collect();
  static void Release(GpuMesh& m);
  static void Release(GpuTexture& t);

  // One compiled variant of the mesh shader, with the uniforms it reads.
  struct Program {
    unsigned id = 0;
    int proj, tex, lightDir, lightColor, ambientMode, ambientSky, ambientEquator, ambientGround, fogColor, fogParams;
    int64_t pass = -1;  // the camera pass its shared uniforms were set for
  };
  // What every draw of a camera pass shares.
  struct Pass {
    Matrix4x4 proj;
    Vector3 lightDir;
    Color lightColor, ambientSky, ambientEquator, ambientGround, fogColor;
    int ambientMode = 0, fog = 0;
    Vector3 fogParams;
    bool pixelLight = true, pixelFog = true;
  };
  // The variant for a draw, current and with this pass's shared uniforms set.
  Program& UseProgram(bool textured, bool lit);
  void DrawSky(Camera& camera);

  std::unordered_map<int, Program> programs_;
  Pass pass_;
  int64_t passCount_ = 0;
  unsigned current_ = 0;  // the program in use during a mesh run
  std::vector<std::pair<unsigned, size_t>> instanceBuffers_;  // per mesh run of a frame: buffer, capacity in instances
  size_t nextInstanceBuffer_ = 0;
  struct {
    unsigned framebuffer = 0, color = 0, depth = 0, program = 0, vao = 0;
    int origin = -1;
    int width = 0, height = 0;
    bool complete = false;
  } edge_;
  struct {
    unsigned framebuffer = 0, color = 0;
    int width = 0, height = 0;
    SceneState drawn;   // of the picture last drawn
    bool seen = false;  // drawn holds a frame's state
    bool kept = false;  // the copy holds that picture
  } scene_;
  unsigned screenTarget_ = 0;  // where screen cameras draw this frame
  GlBatch batch_;
  std::unordered_map<uint32_t, GpuMesh> meshes_;
  std::unordered_map<uint32_t, GpuTexture> textures_;
  int64_t frame_ = 0;
  int drawCalls_ = 0;
  FrameStats stats_;
};

}  // namespace engine
