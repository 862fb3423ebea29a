/*
 * Keeps the graphics device's side of the drawing: programs built per set of features, copies of
 * meshes and textures, and the targets that passes draw into. Binding a mesh or texture compares
 * revisions and uploads only when the held copy is out of date. The caches are keyed by address
 * with a weak owner beside each entry, and BeginFrame drops those whose owner is gone, along with
 * scratch targets left idle. Much of the work goes through GL's global state, so a program and a
 * mesh have to be bound before Draw, and several methods leave state behind for the next.
 */
#include "engine/render/gl/device.h"

#include <malloc.h>

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace Engine::Gl {
namespace {

constexpr GLuint kFrameBinding = 0;
constexpr GLuint kInstanceInputs = 5;
constexpr int kScratchLifeFrames = 3;
constexpr std::size_t kTrimBytes = 4 << 20;

// A feature without a row here gets no macro, and its program is built without any error to tell
// of it.
constexpr std::pair<Feature, const char*> kFeatureNames[] = {{kLit, "LIT"},
                                                             {kTextured, "TEXTURED"},
                                                             {kFacade, "FACADE"},
                                                             {kWater, "WATER"},
                                                             {kRipple, "RIPPLE"},
                                                             {kCutout, "CUTOUT"},
                                                             {kTwoSided, "TWO_SIDED"},
                                                             {kDecal, "DECAL"},
                                                             {kNearShadow, "NEAR_SHADOW"},
                                                             {kFarShadow, "FAR_SHADOW"},
                                                             {kDepthOnly, "DEPTH_ONLY"},
                                                             {kImageEffects, "IMAGE_EFFECTS"},
                                                             {kFadeOut, "FADE_OUT"},
                                                             {kGrain, "GRAIN"},
                                                             {kMarkEdges, "MARK_EDGES"},
                                                             {kStillOnly, "STILL_ONLY"}};

constexpr std::pair<Unit, const char*> kSamplerNames[] = {
    {kSurfaceUnit, "surfaceTexture"}, {kNoiseUnit, "noiseTexture"}, {kShadowUnit, "shadowMaps"}};

/// `query` and `readLog` are the pair of GL functions for shaders or for programs.
void CheckBuilt(GLuint object, GLenum status, decltype(glGetShaderiv)* query, decltype(glGetShaderInfoLog)* readLog) {
    GLint built = GL_FALSE;
    query(object, status, &built);
    if (built) return;
    // Holds 1023 characters and the closing zero; a longer log is cut short.
    std::array<char, 1024> log{};
    readLog(object, log.size(), nullptr, log.data());
    throw GraphicsError("The graphics driver rejected a shader: " + ReplaceAll(log.data(), "\n", " "));
}

void AttachStage(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on with the program.
    // Being attached keeps the shader's name valid after glDeleteShader, so its status and log can
    // still be read.
    CheckBuilt(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

bool IsSoftware() {
    // Lower case, so that the match does not depend on how a driver capitalises its name.
    const std::string name = ToLower(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return Contains(name, "llvmpipe") || Contains(name, "softpipe") || Contains(name, "swiftshader");
}

}  // namespace

Program::Program(const ShaderSource& source, unsigned features) : name(glCreateProgram()) {
    // GLSL ES wants the version on the very first line. The macros come next, ahead of the
    // prelude, so that the prelude can test them as well as the stages.
    std::string header = "#version 300 es\n";
    for (const auto& [feature, macro] : kFeatureNames) {
        if (features & feature) header += Format("#define {}\n", macro);
    }
    header += kShaderPrelude;
    AttachStage(name, GL_VERTEX_SHADER, header + source.vertex);
    AttachStage(name, GL_FRAGMENT_SHADER, header + source.fragment);
    glLinkProgram(name);
    CheckBuilt(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);

    // glUniform1i acts on the program in use, so this has to come before the samplers are set.
    glUseProgram(name);
    const GLuint frameBlock = glGetUniformBlockIndex(name, "Frame");
    // A shader that does not use the Frame block has no index for it, and binding an invalid index
    // would be a GL error.
    if (frameBlock != GL_INVALID_INDEX) glUniformBlockBinding(name, frameBlock, kFrameBinding);
    // Units never change after this, so binding a texture needs no uniform. A sampler the program
    // lacks has location -1, which GL ignores.
    for (const auto& [unit, sampler] : kSamplerNames) glUniform1i(glGetUniformLocation(name, sampler), unit);
    uvTransform = glGetUniformLocation(name, "uvTransform");
    surface = glGetUniformLocation(name, "surface");
    emission = glGetUniformLocation(name, "emission");
    worldToDecal = glGetUniformLocation(name, "worldToDecal");
    fadeOut = glGetUniformLocation(name, "fadeOut");
}

Program::~Program() { glDeleteProgram(name); }

Device::Device() : smoothing(IsSoftware() ? Smoothing::Filter : Smoothing::Samples) {
    // The resting depth test, which SmoothEdges changes and puts back.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Gives the frame block storage and a binding before the first draw that reads it.
    SetFrame({});
    glBindVertexArray(meshInputs);
    // These inputs advance once per instance rather than per vertex. The divisor belongs to the
    // vertex array, so setting it once serves each later bind of `meshInputs`.
    for (GLuint input = 0; input < kInstanceInputs; ++input) glVertexAttribDivisor(kFirstInstanceInput + input, 1);
    glBindVertexArray(0);
}

const Program& Device::Use(const ShaderSource& source, unsigned features) {
    // The key holds the source's address, not its text, so a ShaderSource has to stay where it is;
    // a copy would be built again. The program is built only when the key is new.
    const Program& program = programs.try_emplace({&source, features}, source, features).first->second;
    glUseProgram(program.name);
    return program;
}

void Device::SetFrame(const FrameUniforms& frame) {
    Fill(GL_UNIFORM_BUFFER, frameBlock, std::span(&frame, 1), GL_STREAM_DRAW);
    // Programs with a Frame block share this binding, so one call changes the values for them all.
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameBlock);
}

void Device::SetBlend(Blend blend) {
    const bool solid = blend == Blend::Opaque || blend == Blend::Cutout;
    Switch(GL_BLEND, !solid);
    // See-through surfaces leave depth unwritten, so that what is drawn later behind them is not
    // hidden.
    glDepthMask(solid);
    const GLenum kept = blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Alpha has factors of its own so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75. Additive keeps the whole of the colour beneath.
    glBlendFuncSeparate(GL_SRC_ALPHA, kept, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Device::Bind(Unit unit, const TexturePtr& texture) {
    if (texture->IsRenderTarget()) return BindTexture(unit, CanvasOf(texture).texture);
    DeviceTexture& held = textures[texture.get()];
    if (!held.picture) held.picture.emplace();
    // Bound even when up to date, and before any upload, because the upload calls act on the bound
    // texture.
    BindTexture(unit, *held.picture);
    if (held.revision == texture->Revision()) return;
    held.owner = texture;
    // Without an earlier revision there is nothing to patch, and a texture that cannot name its
    // changes since then is sent whole.
    const bool whole = !held.revision || !UploadChangesSince(*texture, *held.revision);
    if (whole) Upload(*texture);
    held.revision = texture->Revision();
    texture->Uploaded();
    if (whole && !texture->HoldsPixels())
        LetGo(static_cast<std::size_t>(texture->Width()) * texture->Height() * sizeof(Rgba8));
}

void Device::Upload(const Texture& texture) {
    if (texture.IsCoverage()) {
        UploadCoverage(texture);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
        stats.textureBytes += texture.Pixels().size_bytes();
    }
    const bool mipmapped = texture.filter == TextureFilter::Mipmapped;
    const GLint filter = texture.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Filter and wrap reach the device only with a whole upload; a partial one leaves them as they
    // were.
    SetSampling(mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter, filter,
                texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Has to follow the upload of the full-size picture, from which the smaller levels are made.
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

// Only what changed, over the copy of the picture that the device holds; its mipmaps are made again from the whole.
bool Device::UploadChangesSince(const Texture& texture, std::uint32_t revision) {
    if (texture.IsCoverage()) {
        const std::optional<Texture::Region> block = texture.CoverageChangedSince(revision);
        if (!block) return false;
        UploadCoverage(texture, *block);
    } else {
        const std::span<const Texture::Change> changes = texture.ChangesSince(revision);
        if (changes.empty()) return false;
        // Applied in the order given, so where two changes overlap the later one stays.
        for (const Texture::Change& change : changes) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, change.x, change.y, change.width, change.height, GL_RGBA,
                            GL_UNSIGNED_BYTE, change.pixels.data());
            stats.textureBytes += std::span(change.pixels).size_bytes();
        }
    }
    if (texture.filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    return true;
}

// One channel, read as white ink of that alpha, so that every shader samples it as it would a colour texture.
void Device::UploadCoverage(const Texture& texture) {
    // Rows of single bytes need not be multiples of four long. Under the usual alignment GL would
    // take a row of 5 pixels to fill 8 bytes and slant the picture. The setting is global, so it
    // is put back afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.CoverageBytes().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    stats.textureBytes += texture.CoverageBytes().size_bytes();
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

// Only the block's rows, each read from within the whole row of the coverage held in memory.
void Device::UploadCoverage(const Texture& texture, const Texture::Region& block) {
    // In a texture 100 wide, a block at x 10, y 2 starts at byte 210.
    const std::size_t start = static_cast<std::size_t>(block.y) * texture.Width() + block.x;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Makes GL step a whole texture row from one line of the block to the next, not just the
    // block's width. Left set, it would garble later uploads of other widths, hence the reset to 0
    // below.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, GL_RED, GL_UNSIGNED_BYTE,
                    texture.CoverageBytes().subspan(start).data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    stats.textureBytes += static_cast<std::size_t>(block.width) * block.height;
}

void Device::Bind(const MeshPtr& mesh) {
    DeviceMesh& held = meshes[mesh.get()];
    // Comes before the upload, because the index buffer's binding is part of the vertex array;
    // filling it with another array bound would change that one.
    glBindVertexArray(meshInputs);
    if (held.revision != mesh->Revision()) {
        held.owner = mesh;
        mesh->Restore();
        Upload(*mesh, held);
        held.revision = mesh->Revision();
        // Counted before Uploaded, after which the mesh may no longer hold its vertices. Capacity
        // is used because that is the memory actually taken.
        const std::size_t bytes =
            mesh->vertices.capacity() * sizeof(Vertex) + mesh->indices.capacity() * sizeof(uint32_t);
        mesh->Uploaded();
        if (!mesh->HoldsVertices()) LetGo(bytes);
    }
    // One vertex array serves all meshes, so the inputs are pointed anew at each bind, even when
    // nothing was uploaded.
    PointInputs(held.vertices, held.indices);
}

void Device::BindStream(const Buffer& vertices, const Buffer& indices) {
    glBindVertexArray(meshInputs);
    // Reads the buffer in the layout of Vertex, so a stream has to be filled with that type and
    // not with StreamVertex.
    PointInputs(vertices, indices);
}

void Device::Upload(const Mesh& mesh, const DeviceMesh& to) {
    mesh.Check();
    // Bind stores the new revision only after this, so a set one means the mesh has been uploaded
    // before and is likely to change again.
    const GLenum usage = to.revision ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    Fill(GL_ELEMENT_ARRAY_BUFFER, to.indices, std::span(mesh.indices), usage);
    Fill(GL_ARRAY_BUFFER, to.vertices, std::span(mesh.vertices), usage);
}

void Device::PointInputs(GLuint vertices, GLuint indices) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    // Each input remembers the buffer bound here at the time it is pointed, so this has to come
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    PointInput(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    PointInput(kNormal, 4, GL_INT_2_10_10_10_REV, sizeof(Vertex), offsetof(Vertex, normal));
    PointInput(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    PointInput(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    PointInput(kFinish, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, finish));
}

const Canvas& Device::CanvasOf(const TexturePtr& renderTarget) {
    const auto held = textures.find(renderTarget.get());
    // Whatever size the canvas was made at is kept: one made at 960 by 540 for a 1920 by 1080
    // texture is returned as it is.
    if (held != textures.end() && held->second.canvas) return *held->second.canvas;
    return CanvasOf(renderTarget, {renderTarget->Width(), renderTarget->Height()});
}

const Canvas& Device::CanvasOf(const TexturePtr& renderTarget, Size size) {
    DeviceTexture& held = textures[renderTarget.get()];
    held.owner = renderTarget;
    // A new size replaces the canvas, which loses its picture and leaves references to the old one
    // dangling.
    if (!held.canvas || held.canvas->size != size) held.canvas.emplace(size);
    return *held.canvas;
}

const Stage& Device::ScratchStage(Size size, bool smooth) {
    // Asking twice for the same size and smoothing yields the same stage, so its picture lasts
    // only until the next user draws over it.
    Scratch<Stage>& scratch = stages[{size, smooth}];
    scratch.idleFrames = 0;
    return scratch.target ? *scratch.target : scratch.target.emplace(size, smooth ? smoothing : Smoothing::None);
}

const Canvas& Device::ScratchCanvas(Size size) {
    Scratch<Canvas>& scratch = canvases[size];
    scratch.idleFrames = 0;
    return scratch.target ? *scratch.target : scratch.target.emplace(size);
}

void Device::Resolve(const Stage& stage, const Canvas& canvas) {
    // Only the filter needs a drawing pass; the other kinds are copied.
    if (stage.smoothing != Smoothing::Filter) return stage.CopyTo(canvas.AsSurface());
    stage.BindOver(canvas);
    SmoothEdges(stage);
}

void Device::Resolve(const Stage& stage, const Surface& window) {
    if (stage.smoothing == Smoothing::Filter) {
        window.Bind();
        return SmoothEdges(stage);
    }
    if (stage.smoothing == Smoothing::None) return stage.CopyTo(window);
    // Merging samples needs a target of the stage's own format, which the window's may not be.
    const Canvas& canvas = ScratchCanvas(stage.size);
    stage.CopyTo(canvas.AsSurface());
    canvas.CopyTo(window.framebuffer, window.size);
}

void Device::Stretch(GLuint picture, const Surface& surface) {
    surface.Bind();
    BindTexture(kSurfaceUnit, picture);
    SetBlend(Blend::Opaque);
    // Culling and depth testing stay off after this, so a following pass has to switch on what it
    // needs.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    const Program& program = Use(kStretchShader, 0);
    const Size size = surface.size;
    SetUniform(program.uvTransform, {1 / static_cast<float>(size.width), 1 / static_cast<float>(size.height), 0, 0});
    DrawCover();
}

// Few pixels lie on an edge. A cheap pass copies the picture and marks them in the target's depth, and only they pay
// for following their edge: the rasteriser skips the blocks that have none.
void Device::SmoothEdges(const Stage& stage) {
    BindTexture(kSurfaceUnit, stage.texture);
    SetBlend(Blend::Opaque);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // The test stays enabled but passes everywhere, because GL writes no depth while the test is
    // disabled.
    glDepthFunc(GL_ALWAYS);
    Use(kEdgeFilterShader, kMarkEdges);
    DrawCover();
    glDepthMask(GL_FALSE);
    // Only pixels whose stored depth matches that of this second cover are shaded. Depth writes
    // are off by now, so the marks stay as the first pass left them.
    glDepthFunc(GL_EQUAL);
    Use(kEdgeFilterShader, 0);
    DrawCover();
    // The depth mask is not put back here; the next SetBlend sets it.
    glDepthFunc(GL_LEQUAL);
}

void Device::Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(instances));
    ++stats.drawCalls;
    // 30 indices in 4 instances count as 40 triangles.
    stats.triangles += static_cast<int>(indexCount / 3 * instances);
}

void Device::DrawCover() {
    // No vertex data is fed in, so the vertex shader has to place the three corners itself. This
    // replaces the mesh's vertex array, so a mesh has to be bound again before Draw.
    glBindVertexArray(noInputs);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

void Device::BeginFrame() {
    stats = {};
    // Scissoring cuts clears as well as draws, so a box left over from the last frame would limit
    // this frame's clear.
    glDisable(GL_SCISSOR_TEST);
    const auto orphaned = [](const auto& entry) { return entry.second.owner.expired(); };
    std::erase_if(meshes, orphaned);
    std::erase_if(textures, orphaned);
    const auto age = [](auto& scratches) {
        for (auto& entry : scratches) ++entry.second.idleFrames;
        // Use sets the count to 0 and each frame start adds 1, so a target is kept through counts
        // 1 to 3 and freed at the fourth start without use.
        std::erase_if(scratches, [](const auto& entry) { return entry.second.idleFrames > kScratchLifeFrames; });
    };
    age(stages);
    age(canvases);
}

// What the device lets go of was mostly made on worker threads, in blocks too small to be mapped on their own, and
// freeing those leaves their pages resident in the arena of the thread that made them, where the drawing thread's own
// blocks cannot use them. Returning the free pages once enough has been let go keeps them from counting twice.
void Device::LetGo(std::size_t bytes) {
    letGoBytes += bytes;
    // Trimming walks the heap, so it waits until 4 MiB have been let go of since the last time.
    if (letGoBytes < kTrimBytes) return;
#ifdef __GLIBC__
    // malloc_trim is glibc's own; with another C library only the count starts over.
    malloc_trim(0);
#endif
    letGoBytes = 0;
}

}  // namespace Engine::Gl
