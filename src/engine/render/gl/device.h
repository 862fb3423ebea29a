#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/math/matrix.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/shader_sources.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Engine::Gl {

/// What a shader is compiled with; each stands for the `#define` of the same name.
enum Feature : unsigned {
    kLit = 1 << 0,
    kTextured = 1 << 1,
    kFacade = 1 << 2,
    kWater = 1 << 3,
    kRipple = 1 << 4,
    kCutout = 1 << 5,
    kTwoSided = 1 << 7,
    kNearShadow = 1 << 8,
    kFarShadow = 1 << 9,
    kDepthOnly = 1 << 10,
    kDecal = 1 << 11,
    kImageEffects = 1 << 12,
    kFadeOut = 1 << 13,
    kGrain = 1 << 14,
    kMarkEdges = 1 << 15,
    kStillOnly = 1 << 16,  ///< Into a depth map, leaving out what stirs in the wind.
};

/// What all draws of one pass share: the shaders' `Frame` block, which says what each member holds.
struct FrameUniforms {
    Mat4 worldToClip, worldToNearShadow, worldToFarShadow;
    Vec4 eye, viewForward, viewRight, viewUp;
    Vec4 toSun, sunLight, skyLight, groundLight, zenithColor, horizonColor;
    Vec4 nearShadowPlace, farShadowPlace;
};

class Program {
public:
    /// Throws `GraphicsError` with the driver's message.
    Program(const ShaderSource& source, unsigned features);
    ~Program();
    Program(const Program&) = delete;

    GLuint name;
    GLint uvTransform, surface, emission, worldToDecal, fadeOut;
};

/// The graphics device: compiles shaders and uploads meshes and textures when they are first used, and lets go of
/// them when their owners have.
class Device {
public:
    Device();

    FrameStats stats;

    const Program& Use(const ShaderSource& source, unsigned features);
    void SetFrame(const FrameUniforms& frame);
    /// Blending and depth writes for `blend`; `Opaque` and `Cutout` switch blending off.
    static void SetBlend(Blend blend);
    void Bind(Unit unit, const TexturePtr& texture);
    /// Binds the meshes' vertex array with its vertices and indices; the instance inputs are left for the caller to
    /// point.
    void Bind(const MeshPtr& mesh);
    /// The same for vertices and indices that the caller streams into buffers of its own.
    void BindStream(const Buffer& vertices, const Buffer& indices);

    /// What a render target is drawn into and sampled from: of the size it was last drawn at, else of its own.
    const Canvas& CanvasOf(const TexturePtr& renderTarget);
    /// The same, to be drawn at `size`, which may be smaller than the target's own.
    const Canvas& CanvasOf(const TexturePtr& renderTarget, Size size);
    /// Scratch targets, shared by all who ask for the same size and kept while they are in use.
    const Stage& ScratchStage(Size size, bool smooth);
    const Canvas& ScratchCanvas(Size size);

    /// Moves a finished stage to a canvas of its size, with its edges smoothed. Honours the scissor.
    void Resolve(const Stage& stage, const Canvas& canvas);
    /// The same into the window, which has the stage's size and a depth buffer of its own.
    void Resolve(const Stage& stage, const Surface& window);
    /// Stretches the texture `picture` over all of `surface`, as a draw into it: what is drawn over it next joins the
    /// same pass.
    void Stretch(GLuint picture, const Surface& surface);

    /// Triangles of the bound vertex array, whose indices have 32 bits.
    void Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);
    /// One triangle over the whole picture, for a shader that needs no vertex inputs.
    void DrawCover();

    /// Zeroes `stats` and frees what is no longer needed.
    void BeginFrame();

private:
    /// Holding `owner` keeps the key's address from being reused.
    struct DeviceMesh {
        std::shared_ptr<Mesh>::weak_type owner;
        std::optional<std::uint32_t> revision;
        Buffer vertices, indices;
    };
    struct DeviceTexture {
        std::shared_ptr<Texture>::weak_type owner;
        std::optional<std::uint32_t> revision;
        std::optional<TextureObject> picture;
        std::optional<Canvas> canvas;
    };
    template <class T>
    struct Scratch {
        std::optional<T> target;
        int idleFrames = 0;
    };

    /// Into the bound target, which has the picture's size: copies it, smoothing the edges that the depth marks.
    void SmoothEdges(const Stage& stage);
    static void Upload(const Mesh& mesh, const DeviceMesh& to);
    static void PointInputs(GLuint vertices, GLuint indices);
    void Upload(const Texture& texture);
    void UploadCoverage(const Texture& texture);
    void UploadCoverage(const Texture& texture, const Texture::Region& block);
    /// False, having sent nothing, unless the texture knows what changed since the revision the device holds.
    bool UploadChangesSince(const Texture& texture, std::uint32_t revision);
    /// Counts what a mesh or picture let go once the device held it.
    void LetGo(std::size_t bytes);

    Smoothing smoothing;
    std::size_t letGoBytes = 0;  ///< Since the free pages were last returned to the system.
    Buffer frameBlock;
    VertexArray noInputs;
    /// One for all meshes. Their instance inputs point somewhere new for nearly every draw, and the driver takes a
    /// vertex array that keeps changing in another layout of its inputs than a new one, with vertex shaders compiled
    /// anew for each layout: with an array of its own, each mesh went through both.
    VertexArray meshInputs;
    std::map<std::pair<const ShaderSource*, unsigned>, Program> programs;
    std::unordered_map<const Mesh*, DeviceMesh> meshes;
    std::unordered_map<const Texture*, DeviceTexture> textures;
    std::map<std::pair<Size, bool>, Scratch<Stage>> stages;
    std::map<Size, Scratch<Canvas>> canvases;
};

inline void SetUniform(GLint location, Vec4 value) { glUniform4f(location, value.x, value.y, value.z, value.w); }

constexpr Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace Engine::Gl
