/*
 * Walks a draw list's batches by ranges of queues, deriving blending, depth, culling and stencil
 * from each batch's kind before one instanced call. DrawScenery draws masks and solid meshes, then
 * shadows, then outlines and transparent meshes; DrawEffects adds particles and whatever goes on
 * top. Mesh buffers are uploaded once and kept by mesh address, while a single instance buffer is
 * refilled for each batch and each list of decals. Every stage ends in ResetState, so the next one
 * must switch on what it needs.
 */
#include "engine/render/gl/WorldPass.h"

#include <GLES3/gl3.h>

#include "engine/core/Time.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {
namespace {

/// The way to the light, in the camera's right, up and backward: over the viewer's left shoulder.
constexpr Vec3 LightInView{-0.45f, 0.49f, 0.746f};
/// The normal of level ground for a camera pitched down by 60 degrees. Such a face shows its colour as given.
constexpr Vec3 GroundInView{0, 0.5f, 0.866f};
constexpr double RainbowTurnsPerSecond = 0.35;

// Separate stencil bits let holes and outlined shapes be marked in the same buffer without
// disturbing each other.
constexpr GLint HoleBit = 1;
constexpr GLint OutlinedBit = 2;

void SetBlending(bool enabled) {
    SetEnabled(GL_BLEND, enabled);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// A batch is drawn where the bits it avoids are clear, and sets the bits it marks. For an outlined
// mesh that is cut out, avoids is 1 and marks is 2: it skips pixels of the hole and leaves bit 2
// where it was drawn, which its outline then avoids.
void SetStencil(const BatchKind& kind) {
    const bool isOutline = kind.shading == Shading::Outline;
    const GLint avoids = (kind.stencil == Stencil::CutOut ? HoleBit : 0) | (isOutline ? OutlinedBit : 0);
    const GLint marks = (kind.stencil == Stencil::Mask ? HoleBit : 0) | (kind.outlined && !isOutline ? OutlinedBit : 0);
    SetEnabled(GL_STENCIL_TEST, (avoids | marks) != 0);
    // No batch both avoids and marks one bit, so the reference masked by avoids is 0 and the test
    // passes where those bits are clear. The same reference is what GL_REPLACE writes.
    glStencilFunc(GL_EQUAL, marks, avoids);
    // Bits are written only where the depth test passes too, so hidden parts of a mesh mark
    // nothing.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(marks);
}

void SetState(const Batch& batch) {
    const BatchKind& kind = batch.kind;
    const bool showsColor = kind.queue != Queue::StencilMask && kind.queue != Queue::Occluder;
    // One faded instance is enough to blend the whole batch, since the state is set once for all
    // its instances. The comparison relies on the order in which the queues are declared.
    const bool isSeeThrough = kind.queue >= Queue::Transparent ||
                              std::any_of(batch.instances.begin(), batch.instances.end(),
                                          [](const MeshInstance& instance) { return instance.color.a < 1; });
    glColorMask(showsColor, showsColor, showsColor, showsColor);
    SetBlending(isSeeThrough);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // An occluder writes depth though it shows no colour, so it hides what is drawn behind it
    // later. A stencil mask writes neither.
    glDepthMask(kind.queue != Queue::StencilMask && kind.queue != Queue::Transparent);
    glEnable(GL_CULL_FACE);
    // Mirroring turns the winding round; without this swap the near faces would be culled instead
    // of the far ones.
    glFrontFace(kind.mirrored ? GL_CCW : GL_CW);
    glCullFace(kind.shading == Shading::Outline ? GL_FRONT : GL_BACK);
    SetStencil(kind);
}

/// In a wide window's margins only the ground shows: what stands on it, or was moved off the screen, stays out.
void KeepToScreen(const View& view, bool keep) {
    // A screen size of zero means that the view sets no limit.
    const bool clips = keep && view.screenSize != Vec2i(0);
    SetEnabled(GL_SCISSOR_TEST, clips);
    if (clips) glScissor(view.screenOrigin.x, view.screenOrigin.y, view.screenSize.x, view.screenSize.y);
}

// The write masks must be opened again as well, because glClear obeys them: a closed depth mask
// would make the clear in DrawEffects do nothing.
void ResetState() {
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST}) {
        glDisable(feature);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
}

void SetUniforms(const Program& program, const BatchKind& kind, const View& view) {
    // The columns are the camera's right, up and backward axes in the world, so the product turns
    // the light's direction from view space to world space.
    const Vec3 toLight = Mat3(view.right, view.up, -view.forward) * LightInView;
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    program.Set("toCamera", -view.forward);
    program.Set("toLight", toLight);
    program.Set("halfway", glm::normalize(toLight - view.forward));
    // The light that level ground receives: 0.49 * 0.5 + 0.746 * 0.866, about 0.89.
    program.Set("trueLight", glm::dot(LightInView, GroundInView));
    program.Set("facing", kind.mirrored ? -1.0f : 1.0f);
    // The whole turns are dropped while the value is still a double, so the float stays precise
    // however long the clock has run. At 10 seconds, 3.5 turns leave 0.5.
    program.Set("drift", float(std::fmod(Time::Now() * RainbowTurnsPerSecond, 1)));
    SetShading(program, kind);
}

}  // namespace

// Keeps a share of the mesh, so its address, the key in the map, cannot pass to another mesh while
// the entry lives.
WorldPass::MeshBuffers::MeshBuffers(MeshRef source) : mesh(std::move(source)) {
    vertices.Upload(mesh->vertices, Buffer::Usage::Static);
    layout.Feed(vertices, sizeof(Vertex),
                {{0, 3, offsetof(Vertex, position)},
                 {1, 3, offsetof(Vertex, normal)},
                 {2, 2, offsetof(Vertex, uv)},
                 {3, 4, offsetof(Vertex, color)},
                 {4, 1, offsetof(Vertex, tinted)}});
    indices.Upload(mesh->indices, Buffer::Usage::Static);
    for (const auto& shape : mesh->blendShapes) blendShapes.emplace_back().Upload(shape, Buffer::Usage::Static);
}

void WorldPass::DrawScenery(const DrawList& list) {
    DrawQueues(list, Queue::StencilMask, Queue::Opaque);
    // DrawQueues has just switched the depth test off; shadows need it so that nearer meshes hide
    // them.
    glEnable(GL_DEPTH_TEST);
    DrawDecals(list.Shadows(), ShadowProgram, list.CurrentView());
    DrawQueues(list, Queue::Outline, Queue::Transparent);
}

void WorldPass::DrawEffects(const DrawList& list) {
    // Not depth-tested: a flat sprite that cuts into the ground shows a hard edge.
    DrawDecals(list.Particles(), ParticleProgram, list.CurrentView());
    // Looking at the last batch alone is enough only while the list is sorted by queue, with OnTop
    // at its end.
    if (list.Batches().empty() || list.Batches().back().kind.queue != Queue::OnTop) return;
    // Meshes on top are tested against each other but no longer against the scenery.
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawQueues(list, Queue::OnTop, Queue::OnTop);
}

void WorldPass::DrawVignette() const {
    SetBlending(true);
    CoverTarget(VignetteProgram());
    ResetState();
}

void WorldPass::ForgetDeadMeshes() {
    // A count of one means that the map's own share is the last.
    std::erase_if(_meshes, [](const auto& entry) { return entry.second.mesh.use_count() == 1; });
}

void WorldPass::DrawQueues(const DrawList& list, Queue first, Queue last) {
    for (const Batch& batch : list.Batches()) {
        if (batch.kind.queue >= first && batch.kind.queue <= last) DrawBatch(batch, list.CurrentView());
    }
    ResetState();
}

void WorldPass::DrawBatch(const Batch& batch, const View& view) {
    const BatchKind& kind = batch.kind;
    SetState(batch);
    KeepToScreen(view, kind.queue != Queue::Ground);
    SetUniforms(MeshProgram(kind), kind, view);

    // The buffers are built only when this mesh is met for the first time.
    const MeshBuffers& buffers = _meshes.try_emplace(kind.mesh, batch.mesh).first->second;
    // A negative number means no blend shape. The chosen shape is fed into the mesh's own layout
    // again for each batch, as instances may differ in shape from the batch before.
    if (kind.blendShape >= 0) {
        buffers.layout.Feed(
            buffers.blendShapes[kind.blendShape], sizeof(Mesh::ShapeVertex),
            {{5, 3, offsetof(Mesh::ShapeVertex, position)}, {6, 3, offsetof(Mesh::ShapeVertex, normal)}});
    }
    _instances.Upload(batch.instances);
    buffers.layout.Feed(_instances, sizeof(MeshInstance),
                        {{7, 4, 0},
                         {8, 4, sizeof(Vec4)},
                         {9, 4, 2 * sizeof(Vec4)},
                         {10, 4, offsetof(MeshInstance, color)},
                         {11, 4, offsetof(MeshInstance, accent)},
                         {12, 4, offsetof(MeshInstance, tiling)},
                         {13, 4, offsetof(MeshInstance, gloss)}},
                        VertexArray::Rate::PerInstance);
    // No flush here, though a software renderer would start filling pixels sooner: it keeps the commands of each
    // flushed part until it needs that memory again, which holds megabytes more and a different amount every frame.
    DrawIndexed(int(kind.firstIndex), int(kind.indexCount), int(batch.instances.size()));
}

void WorldPass::DrawDecals(const std::vector<Decal>& decals, const Program& (*programOf)(), const View& view) const {
    if (!decals.empty()) {
        const Program& program = programOf();
        KeepToScreen(view, true);
        SetBlending(true);
        glDepthMask(GL_FALSE);
        program.Use();
        program.Set("viewProjection", view.viewProjection);
        _instances.Upload(decals);
        _decalLayout.Feed(_instances, sizeof(Decal),
                          {{0, 4, offsetof(Decal, center)},
                           {1, 4, offsetof(Decal, halfX)},
                           {2, 4, offsetof(Decal, halfY)},
                           {3, 4, offsetof(Decal, color)}},
                          VertexArray::Rate::PerInstance);
        // Six vertices to a decal. All the attributes advance per instance, so only the vertex
        // number tells the corners apart.
        Draw(0, 6, int(decals.size()));
    }
    // Needed even for an empty list, since DrawScenery switches the depth test on before the call.
    ResetState();
}

}  // namespace engine::gl
